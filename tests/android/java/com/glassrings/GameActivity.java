package com.glassrings;

public class GameActivity extends android.app.Activity {
    public static android.app.Activity currentActivity = new GameActivity();

    public static native void sendMessage(String object, String method, String text);
}
