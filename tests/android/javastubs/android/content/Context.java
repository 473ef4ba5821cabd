package android.content;

public abstract class Context {
    public java.io.File getFilesDir() { return null; }
    public java.io.File getCacheDir() { return null; }
    public String getPackageName() { return null; }
    public ContentResolver getContentResolver() { return null; }
    public android.content.pm.PackageManager getPackageManager() { return null; }
}
