package com.glassrings.plugin;

import static probe.Calls.note;

public class Vibration {
    public static Vibration getInstance(String name) { note(name); return new Vibration(); }
    public void StartShock(long milliseconds, int amplitude) { note(milliseconds, amplitude); }
}
