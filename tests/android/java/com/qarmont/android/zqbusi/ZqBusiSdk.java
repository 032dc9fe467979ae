package com.qarmont.android.zqbusi;

import com.glassrings.GameActivity;
import static probe.Calls.note;

public class ZqBusiSdk {
    public static void reportLevel(int level) { note(level); }
    public static int getBeansAmount() { return 1234; }
    public static boolean isWithdrawRedotShow() { return true; }
    public static void getRedPacketReward(String configId, boolean playvideo) { note(configId, playvideo); }
    public static void onRedPacketOpen(String configId) { note(configId); }
    public static void onRedPacketClosed(String configId) { note(configId); }
    public static long getAirdropRewardCD() { return 5000000000L; }
    public static long getCDRewardCD() { return 2; }
    public static long getAirFloatRewardCD() { return 3; }
    public static long getRandomRewardCD() { return 4; }
    public static long getRedBallRewardCD() { return 5; }
    public static boolean isBonusShow() { return false; }
    public static String getBonusAmount() { return "八元"; }
    public static int getBallHitReward() { return -7; }
    public static void withdraw(int id) { note(id); }
    public static void diamondExchange(int id) { note(id); }
    public static void getWithdrawRecord(int maxId) { note(maxId); }
    public static boolean isWXBind() { return true; }
    public static String getNewWithdrawConfig() { return "{\"diamondConfigs\":[{\"diamonds\":9}]}"; }
    public static String getRedPacketRewardConfig(int sourceId) {
        if (sourceId < 0) throw new IllegalArgumentException("没有这个来源");
        return sourceId == 0 ? "null" : "{\"sourceId\":" + sourceId + "}";
    }
    public static void wxBind() throws InterruptedException {
        String answer = "{\"action\":\"wxbind\",\"jsonData\":{\"msg\":\"已绑定\"}}";
        Thread sender = new Thread(() -> GameActivity.sendMessage("ZqSdkCallback", "callback", answer));
        sender.start();
        sender.join();
    }
}
