// The Java half of the phone's services, reached through JNI: static methods of the app's
// com.torvix.puzzles.PlatformBridge class (android/app/src/main/java). Built only for Android.
//
// The class is looked up in JNI_OnLoad, which runs with the app's class loader; a lookup from
// SDL's native thread would only see the system classes. Strings cross as UTF-16 so text with
// characters outside the BMP (emoji in a share text) arrives whole.
//
// Built for Android, and on desktop with PLATFORM_JNI_HOST for the test that runs it in a JVM
// against a stand-in PlatformBridge class.
#if defined(__ANDROID__) || defined(PLATFORM_JNI_HOST)
#include <jni.h>

#include <string>
#include <vector>

#include "platform/Android.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace {

JavaVM* gVm = nullptr;
jclass gBridge = nullptr;  // global reference to PlatformBridge

JNIEnv* Env() {
    if (!gVm) return nullptr;
    JNIEnv* env = nullptr;
    if (gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_EDETACHED) return env;
#ifdef __ANDROID__
    // The NDK's jni.h takes JNIEnv** here, the JDK's void**.
    const jint attached = gVm->AttachCurrentThread(&env, nullptr);
#else
    const jint attached = gVm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    return attached == JNI_OK ? env : nullptr;
}

// False (and the Java exception logged and cleared) when the last call threw.
bool Clean(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return true;
    env->ExceptionClear();
    LogWarning(std::string("java: ") + what + " threw");
    return false;
}

jstring ToJava(JNIEnv* env, const std::string& utf8) {
    const std::string text = ToValidUtf8(utf8);
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1f) : n == 3 ? (b & 0x0f) : (b & 0x07);
        for (int k = 1; k < n && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3f);
        i += n;
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xd800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xdc00 + (c & 0x3ff)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(out.data()), static_cast<jsize>(out.size()));
}

std::string FromJava(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;  // package names and folder paths: ASCII in practice
}

jmethodID Method(JNIEnv* env, const char* name, const char* signature) {
    jmethodID m = gBridge ? env->GetStaticMethodID(gBridge, name, signature) : nullptr;
    Clean(env, name);
    return m;
}

class JniBridge final : public JavaBridge {
public:
    bool StartView(const std::string& address) override {
        JNIEnv* env = Env();
        jmethodID m = env ? Method(env, "startView", "(Ljava/lang/String;)Z") : nullptr;
        if (!m) return false;
        jstring a = ToJava(env, address);
        const bool ok = env->CallStaticBooleanMethod(gBridge, m, a);
        env->DeleteLocalRef(a);
        return Clean(env, "startView") && ok;
    }

    bool StartShare(const std::string& path, const std::string& subject, const std::string& text) override {
        JNIEnv* env = Env();
        jmethodID m =
            env ? Method(env, "startShare", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z")
                : nullptr;
        if (!m) return false;
        jstring p = ToJava(env, path), s = ToJava(env, subject), t = ToJava(env, text);
        const bool ok = env->CallStaticBooleanMethod(gBridge, m, p, s, t);
        env->DeleteLocalRef(p);
        env->DeleteLocalRef(s);
        env->DeleteLocalRef(t);
        return Clean(env, "startShare") && ok;
    }

    bool InsertIntoGallery(const std::string& path, const std::string& album,
                           const std::string& fileName) override {
        JNIEnv* env = Env();
        jmethodID m = env ? Method(env, "insertIntoGallery",
                                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z")
                          : nullptr;
        if (!m) return false;
        jstring p = ToJava(env, path), a = ToJava(env, album), f = ToJava(env, fileName);
        const bool ok = env->CallStaticBooleanMethod(gBridge, m, p, a, f);
        env->DeleteLocalRef(p);
        env->DeleteLocalRef(a);
        env->DeleteLocalRef(f);
        return Clean(env, "insertIntoGallery") && ok;
    }

    std::vector<std::string> InstalledPackages() override {
        std::vector<std::string> out;
        JNIEnv* env = Env();
        jmethodID m = env ? Method(env, "installedPackages", "()[Ljava/lang/String;") : nullptr;
        if (!m) return out;
        auto list = static_cast<jobjectArray>(env->CallStaticObjectMethod(gBridge, m));
        if (!Clean(env, "installedPackages") || !list) return out;
        const jsize n = env->GetArrayLength(list);
        for (jsize i = 0; i < n; ++i) {
            auto s = static_cast<jstring>(env->GetObjectArrayElement(list, i));
            out.push_back(FromJava(env, s));
            env->DeleteLocalRef(s);
        }
        env->DeleteLocalRef(list);
        return out;
    }

    JavaHttpAnswer HttpGet(const std::string& url, const HttpOptions& o) override {
        JavaHttpAnswer a{0, "", HttpError::kOther, "no Java bridge"};
        JNIEnv* env = Env();
        jmethodID m = env ? Method(env, "httpGet", "(Ljava/lang/String;IIII[I)[B") : nullptr;
        if (!m) return a;
        jstring u = ToJava(env, url);
        jintArray statusAndError = env->NewIntArray(2);
        // One byte over the cap tells "too large" apart from "exactly at the cap".
        auto body = static_cast<jbyteArray>(env->CallStaticObjectMethod(
            gBridge, m, u, static_cast<jint>(o.timeoutSeconds * 1000),
            static_cast<jint>(o.connectTimeoutSeconds * 1000), static_cast<jint>(o.maxBodyBytes + 1),
            static_cast<jint>(o.maxRedirects), statusAndError));
        if (Clean(env, "httpGet")) {
            jint se[2] = {0, static_cast<jint>(HttpError::kOther)};
            env->GetIntArrayRegion(statusAndError, 0, 2, se);
            a.status = se[0];
            a.error = static_cast<HttpError>(se[1]);
            a.errorText = a.error == HttpError::kNone ? "" : HttpErrorName(a.error);
            if (body) {
                const jsize n = env->GetArrayLength(body);
                a.body.resize(static_cast<std::size_t>(n));
                env->GetByteArrayRegion(body, 0, n, reinterpret_cast<jbyte*>(a.body.data()));
            }
        }
        if (body) env->DeleteLocalRef(body);
        env->DeleteLocalRef(statusAndError);
        env->DeleteLocalRef(u);
        return a;
    }
};

std::string StaticString(const char* name) {
    JNIEnv* env = Env();
    jmethodID m = env ? Method(env, name, "()Ljava/lang/String;") : nullptr;
    if (!m) return {};
    auto s = static_cast<jstring>(env->CallStaticObjectMethod(gBridge, m));
    if (!Clean(env, name)) return {};
    std::string out = FromJava(env, s);
    if (s) env->DeleteLocalRef(s);
    return out;
}

}  // namespace

JavaBridge* PhoneBridge() {
    static JniBridge bridge;
    return gBridge ? &bridge : nullptr;
}

AndroidFolders PhoneFolders() { return {StaticString("filesDir"), StaticString("cacheDir")}; }

}  // namespace platform

// Runs when the activity loads libmain.so (SDL's own JNI_OnLoad is in libSDL2.so).
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    platform::gVm = vm;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    jclass local = env->FindClass("com/torvix/puzzles/PlatformBridge");
    if (!local) {
        env->ExceptionClear();
        platform::LogError("java: the PlatformBridge class is missing");
        return JNI_VERSION_1_6;
    }
    platform::gBridge = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return JNI_VERSION_1_6;
}
#endif
