package android.content;

public record Intent(String action, android.net.Uri uri) {}
