package android.app;

import static probe.Calls.note;

public class Activity {
    public void startActivity(android.content.Intent intent) { note(intent.action(), intent.uri().text()); }
}
