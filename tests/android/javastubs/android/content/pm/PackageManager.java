package android.content.pm;

public abstract class PackageManager {
    public abstract java.util.List<PackageInfo> getInstalledPackages(int flags);
}
