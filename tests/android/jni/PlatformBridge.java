// A stand-in for the app's PlatformBridge with the same static methods, for running the C++ JNI
// bridge in a desktop JVM: it answers from plain Java and keeps what it was given in `last`.
package com.torvix.puzzles;

import java.nio.charset.StandardCharsets;

public final class PlatformBridge {
    static String last = "";

    public static String last() { return last; }

    public static String filesDir() { return "/data/user/0/com.torvix.puzzles/files"; }

    public static String cacheDir() { return "/data/user/0/com.torvix.puzzles/cache"; }

    public static boolean startView(String address) {
        last = address;
        if (address.contains("throw")) throw new IllegalStateException("no activity");
        return address.startsWith("https:");
    }

    public static boolean startShare(String path, String subject, String text) {
        last = path + "|" + subject + "|" + text;
        return true;
    }

    public static boolean insertIntoGallery(String path, String album, String fileName) {
        last = path + "|" + album + "|" + fileName;
        return !album.isEmpty();
    }

    public static String[] installedPackages() { return new String[] {"com.example.one", "com.example.two"}; }

    public static byte[] httpGet(String address, int timeoutMs, int connectTimeoutMs, int maxBytes,
                                 int maxRedirects, int[] statusAndError) {
        last = address + " " + timeoutMs + " " + connectTimeoutMs + " " + maxBytes + " " + maxRedirects;
        if (address.contains("slow")) {
            statusAndError[1] = 3;  // TIMEOUT
            return null;
        }
        statusAndError[0] = 404;
        statusAndError[1] = 0;
        return ("not found\0" + "\u00e9").getBytes(StandardCharsets.UTF_8);
    }
}
