// What the game's C++ services ask of Android (platform/src/android/JniBridge.cpp calls these
// static methods from SDL's thread): links, the share sheet, the gallery, installed apps, HTTP.
// Intents start on the UI thread; the caller waits briefly for the answer.
package com.torvix.puzzles;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.ContentResolver;
import android.content.ContentValues;
import android.content.Context;
import android.content.Intent;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.net.Uri;
import android.os.Environment;
import android.provider.MediaStore;
import android.util.Log;

import androidx.core.content.FileProvider;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.SocketTimeoutException;
import java.net.URL;
import java.net.UnknownHostException;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;

import javax.net.ssl.SSLException;

public final class PlatformBridge {
    private static final String TAG = "Torvix";
    // The order of HttpError in platform/include/platform/Http.h.
    private static final int NONE = 0, INVALID_URL = 1, CONNECT = 2, TIMEOUT = 3, TLS = 4, PROTOCOL = 5,
            TOO_LARGE = 6, OTHER = 7;

    private static volatile Activity activity;

    private PlatformBridge() {}

    static void attach(Activity a) { activity = a; }

    static void detach(Activity a) {
        if (activity == a) activity = null;
    }

    public static String filesDir() {
        Activity a = activity;
        return a == null ? "" : a.getFilesDir().getAbsolutePath();
    }

    public static String cacheDir() {
        Activity a = activity;
        return a == null ? "" : a.getCacheDir().getAbsolutePath();
    }

    // Starts the intent on the UI thread; true when an app took it.
    private static boolean start(Intent intent) {
        final Activity a = activity;
        if (a == null) return false;
        final AtomicBoolean ok = new AtomicBoolean(false);
        final CountDownLatch done = new CountDownLatch(1);
        a.runOnUiThread(() -> {
            try {
                a.startActivity(intent);
                ok.set(true);
            } catch (ActivityNotFoundException | SecurityException e) {
                Log.w(TAG, "no app for " + intent.getAction(), e);
            } finally {
                done.countDown();
            }
        });
        try {
            done.await(2, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return ok.get();
    }

    // The game has checked the address's scheme (platform::CheckLinkAddress).
    public static boolean startView(String address) {
        Intent view = new Intent(Intent.ACTION_VIEW, Uri.parse(address));
        view.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
        return start(view);
    }

    public static boolean startShare(String path, String subject, String text) {
        Activity a = activity;
        if (a == null) return false;
        Uri uri;
        try {
            uri = FileProvider.getUriForFile(a, a.getPackageName() + ".share", new File(path));
        } catch (IllegalArgumentException e) {
            Log.w(TAG, "the shared file is outside the share folder", e);
            return false;
        }
        Intent send = new Intent(Intent.ACTION_SEND);
        send.setType("image/png");
        send.putExtra(Intent.EXTRA_STREAM, uri);
        send.putExtra(Intent.EXTRA_SUBJECT, subject);
        send.putExtra(Intent.EXTRA_TEXT, text);
        send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
        return start(Intent.createChooser(send, subject));
    }

    // MediaStore (API 29+): no storage permission, the picture appears in Pictures/<album>.
    public static boolean insertIntoGallery(String path, String album, String fileName) {
        Activity a = activity;
        if (a == null) return false;
        ContentResolver resolver = a.getContentResolver();
        ContentValues values = new ContentValues();
        values.put(MediaStore.Images.Media.DISPLAY_NAME, fileName);
        values.put(MediaStore.Images.Media.MIME_TYPE, "image/png");
        values.put(MediaStore.Images.Media.RELATIVE_PATH, Environment.DIRECTORY_PICTURES + "/" + album);
        values.put(MediaStore.Images.Media.IS_PENDING, 1);
        Uri item = resolver.insert(MediaStore.Images.Media.EXTERNAL_CONTENT_URI, values);
        if (item == null) return false;
        try (InputStream in = new FileInputStream(path); OutputStream out = resolver.openOutputStream(item)) {
            if (out == null) throw new IOException("no output stream");
            byte[] buffer = new byte[64 * 1024];
            for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
        } catch (IOException e) {
            Log.w(TAG, "gallery save failed", e);
            resolver.delete(item, null, null);
            return false;
        }
        values.clear();
        values.put(MediaStore.Images.Media.IS_PENDING, 0);
        resolver.update(item, values, null, null);
        return true;
    }

    public static String[] installedPackages() {
        Activity a = activity;
        if (a == null) return new String[0];
        List<PackageInfo> list = a.getPackageManager().getInstalledPackages(0);
        String[] names = new String[list.size()];
        for (int i = 0; i < names.length; ++i) names[i] = list.get(i).packageName;
        return names;
    }

    private static boolean isWeb(URL url) {
        String p = url.getProtocol();
        return "http".equals(p) || "https".equals(p);
    }

    // statusAndError gets {HTTP status, HttpError}; the body is at most maxBytes long (the caller
    // asks one byte over its cap to see an overflow).
    public static byte[] httpGet(String address, int timeoutMs, int connectTimeoutMs, int maxBytes,
                                 int maxRedirects, int[] statusAndError) {
        statusAndError[0] = 0;
        statusAndError[1] = OTHER;
        long deadline = System.currentTimeMillis() + timeoutMs;
        try {
            URL url = new URL(address);
            if (!isWeb(url)) {
                statusAndError[1] = INVALID_URL;
                return null;
            }
            for (int hop = 0; ; ++hop) {
                HttpURLConnection c = (HttpURLConnection) url.openConnection();
                try {
                    c.setInstanceFollowRedirects(false);
                    c.setConnectTimeout(connectTimeoutMs);
                    c.setReadTimeout((int) Math.max(1, deadline - System.currentTimeMillis()));
                    int status = c.getResponseCode();
                    String next = c.getHeaderField("Location");
                    if (status >= 300 && status < 400 && next != null && hop < maxRedirects) {
                        url = new URL(url, next);
                        if (!isWeb(url)) {
                            statusAndError[1] = PROTOCOL;
                            return null;
                        }
                        continue;
                    }
                    InputStream in = status >= 400 ? c.getErrorStream() : c.getInputStream();
                    ByteArrayOutputStream body = new ByteArrayOutputStream();
                    if (in != null) {
                        try (InputStream s = in) {
                            byte[] buffer = new byte[16 * 1024];
                            for (int n; (n = s.read(buffer)) > 0; ) {
                                body.write(buffer, 0, Math.min(n, maxBytes - body.size()));
                                if (body.size() >= maxBytes) break;
                                if (System.currentTimeMillis() > deadline) throw new SocketTimeoutException();
                            }
                        }
                    }
                    statusAndError[0] = status;
                    statusAndError[1] = NONE;
                    return body.toByteArray();
                } finally {
                    c.disconnect();
                }
            }
        } catch (SocketTimeoutException e) {
            statusAndError[1] = TIMEOUT;
        } catch (UnknownHostException | java.net.ConnectException e) {
            statusAndError[1] = CONNECT;
        } catch (SSLException e) {
            statusAndError[1] = TLS;
        } catch (java.net.MalformedURLException e) {
            statusAndError[1] = INVALID_URL;
        } catch (IOException e) {
            statusAndError[1] = PROTOCOL;
        }
        return null;
    }
}
