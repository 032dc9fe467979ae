package com.qarmont.android.zqbusi;

import static probe.Calls.note;

public class ZqSdk {
    public static String bindUserInfo(String userId) { return userId.isEmpty() ? null : "你好" + userId + userId.length(); }
    public static void onEvent(String eventId) { note(eventId); }
    public static void onEvent(String eventId, String jsonData) { note(eventId, jsonData); }
    public static void startLocalPage(String pageName) { note(pageName); }
}
