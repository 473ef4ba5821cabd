// The C++ JNI bridge run in a desktop JVM against a stand-in PlatformBridge class: method
// lookups and signatures, strings beyond the BMP both ways, arrays, HTTP answers and a Java
// exception that must not leak into the next call.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "platform/Android.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void*);

namespace {

JavaVM* gVm = nullptr;

class Jni : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (gVm) return;  // one JVM a process
        std::string classpath = std::string("-Djava.class.path=") + JNI_CLASSES;
        JavaVMOption options[] = {{classpath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_6, 2, options, JNI_FALSE};
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&gVm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        ASSERT_EQ(JNI_OnLoad(gVm, nullptr), JNI_VERSION_1_6);
    }
    // What the stand-in was last given, as Java holds it (UTF-16).
    static std::u16string Last() {
        JNIEnv* env = nullptr;
        gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        jclass c = env->FindClass("com/torvix/puzzles/PlatformBridge");
        auto s = static_cast<jstring>(
            env->CallStaticObjectMethod(c, env->GetStaticMethodID(c, "last", "()Ljava/lang/String;")));
        const jchar* chars = env->GetStringChars(s, nullptr);
        std::u16string out(reinterpret_cast<const char16_t*>(chars),
                           static_cast<std::size_t>(env->GetStringLength(s)));
        env->ReleaseStringChars(s, chars);
        return out;
    }
};

}  // namespace

TEST_F(Jni, CallsReachJavaWithTextIntact) {
    platform::JavaBridge* bridge = platform::PhoneBridge();
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->StartView("https://example.com/a?b=c"));
    EXPECT_FALSE(bridge->StartView("market://details?id=x"));  // Java's own answer comes back
    EXPECT_TRUE(bridge->StartShare("/cache/share/p.png", "Mon dessin", "Look \xF0\x9F\x8E\xA8 \xC3\xBC"));
    EXPECT_EQ(Last(), u"/cache/share/p.png|Mon dessin|Look \U0001F3A8 \u00fc");
    EXPECT_FALSE(bridge->InsertIntoGallery("/cache/gallery/p.png", "", "p.png"));
    EXPECT_TRUE(bridge->InsertIntoGallery("/cache/gallery/p.png", "Torvix", "p.png"));
    EXPECT_EQ(Last(), u"/cache/gallery/p.png|Torvix|p.png");
    EXPECT_EQ(bridge->InstalledPackages(), (std::vector<std::string>{"com.example.one", "com.example.two"}));

    platform::AndroidFolders f = platform::PhoneFolders();
    EXPECT_EQ(f.files, "/data/user/0/com.torvix.puzzles/files");
    EXPECT_EQ(f.cache, "/data/user/0/com.torvix.puzzles/cache");
}

TEST_F(Jni, AJavaExceptionIsAFailedCallAndTheNextCallWorks) {
    platform::JavaBridge* bridge = platform::PhoneBridge();
    ASSERT_NE(bridge, nullptr);
    EXPECT_FALSE(bridge->StartView("https://throw.example/"));
    EXPECT_TRUE(bridge->StartView("https://example.com/"));
}

TEST_F(Jni, HttpAnswersCarryStatusBodyBytesAndErrors) {
    platform::JavaBridge* bridge = platform::PhoneBridge();
    ASSERT_NE(bridge, nullptr);
    platform::HttpOptions o;
    o.timeoutSeconds = 2.5;
    o.connectTimeoutSeconds = 1;
    o.maxBodyBytes = 100;
    o.maxRedirects = 3;
    platform::JavaHttpAnswer a = bridge->HttpGet("https://example.com/missing", o);
    EXPECT_EQ(a.status, 404);
    EXPECT_EQ(a.error, platform::HttpError::kNone);
    EXPECT_EQ(a.body, std::string("not found\0\xC3\xA9", 12));  // bytes as sent, a NUL included
    // Milliseconds, and one byte over the cap so an overflow shows.
    EXPECT_EQ(Last(), u"https://example.com/missing 2500 1000 101 3");

    platform::JavaHttpAnswer slow = bridge->HttpGet("https://slow.example/", o);
    EXPECT_EQ(slow.error, platform::HttpError::kTimeout);
    EXPECT_TRUE(slow.body.empty());
}
