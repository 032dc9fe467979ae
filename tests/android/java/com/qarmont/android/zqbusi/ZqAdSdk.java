package com.qarmont.android.zqbusi;

import static probe.Calls.note;

public class ZqAdSdk {
    public static void showAd(String adConfig) { note(adConfig); }
    public static void onGameWindowShow(int source, int mode) { note(source, mode); }
    public static void onGameWindowClose(int source, int mode) { note(source, mode); }
    public static void onGameWindowClose(int source) { note(source); }
}
