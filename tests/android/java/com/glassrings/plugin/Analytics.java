package com.glassrings.plugin;

import static probe.Calls.note;

public class Analytics {
    public static void initialize() { note(); }
    public static void adEvent(String action, String adType, String sdkName, String placement) { note(action, adType, sdkName, placement); }
    public static void designEvent(String eventId, int value) { note(eventId, value); }
}
