// The Android project files agree with the code that relies on them: the manifest's permissions,
// orientation, activity and share provider; the package identifier as a setting; the libraries
// the activity loads; and every JNI call's name and signature against the Java bridge.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>

#include "platform/Http.h"

namespace {

// The tests reach sibling folders through this path as well, with "/../home" and "/../platform",
// so ANDROID_DIR must name a directory that sits beside those two.
const std::string kDir = ANDROID_DIR;
// Built from kDir during static initialisation, so it has to stay below it; the trailing slash
// lets callers append a bare file name.
const std::string kJava = kDir + "/app/src/main/java/com/torvix/puzzles/";

// An unreadable file records a failure and yields an empty string instead of stopping the test.
// That recorded failure matters for checks that expect some text to be absent, since those would
// pass on empty input.
std::string Read(const std::string& path) {
    // Binary mode keeps line endings as they are on disk, and the onCreate check below matches
    // text across a plain newline.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Nodes are handles into the document, so callers must keep the returned value alive while they
// use them. After a failed load the lookups give null nodes and empty strings, so later checks
// fail without crashing.
pugi::xml_document Xml(const std::string& path) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_file(path.c_str());
    EXPECT_TRUE(r) << path << ": " << r.description();
    return doc;
}

// key=value lines of a .properties file.
std::map<std::string, std::string> Properties(const std::string& path) {
    std::map<std::string, std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first '=' splits the line, so a value may itself contain one. Nothing is
        // trimmed: "a = b" would be stored under "a " with the value " b".
        const auto eq = line.find('=');
        // A key that appears twice keeps its last value, and a line without '=' is skipped.
        if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return out;
}

// A JNI type signature of one Java type name as the bridge declares it.
std::string JniType(std::string java) {
    std::string dims;
    // Each trailing "[]" becomes one leading "[", because JNI writes array dimensions before the
    // element type: "byte[]" leaves "byte" with dims "[", which gives "[B".
    while (java.size() > 2 && java.compare(java.size() - 2, 2, "[]") == 0) {
        dims += "[";
        java.resize(java.size() - 2);
    }
    static const std::map<std::string, std::string> kinds = {
        {"boolean", "Z"}, {"int", "I"},  {"long", "J"},
        {"byte", "B"},    {"void", "V"}, {"String", "Ljava/lang/String;"}};
    auto it = kinds.find(java);
    // A type missing from the table comes out as "?" and its name, for example "?float". No real
    // JNI signature contains that, so the comparison fails and its message names the type to add.
    return dims + (it == kinds.end() ? "?" + java : it->second);
}

}  // namespace

TEST(AndroidProject, ManifestAsksOnlyForTheNetworkAndHoldsOnePortraitActivity) {
    pugi::xml_document doc = Xml(kDir + "/app/src/main/AndroidManifest.xml");
    pugi::xml_node manifest = doc.child("manifest");
    // Compared as a whole set, so an added permission fails the test just as a missing one does;
    // repeated entries collapse into one.
    std::set<std::string> permissions;
    for (pugi::xml_node p : manifest.children("uses-permission"))
        permissions.insert(p.attribute("android:name").value());
    EXPECT_EQ(permissions, std::set<std::string>{"android.permission.INTERNET"});
    EXPECT_FALSE(manifest.attribute("package")) << "the package identifier comes from gradle.properties";

    pugi::xml_node app = manifest.child("application");
    std::vector<pugi::xml_node> activities;
    for (pugi::xml_node a : app.children("activity")) activities.push_back(a);
    // Fatal, because the next line indexes the first element.
    ASSERT_EQ(activities.size(), 1u);
    pugi::xml_node activity = activities[0];
    EXPECT_STREQ(activity.attribute("android:name").value(), ".TorvixActivity");
    EXPECT_STREQ(activity.attribute("android:screenOrientation").value(), "portrait");
    EXPECT_STREQ(activity.attribute("android:exported").value(), "true");
    pugi::xml_node filter = activity.child("intent-filter");
    // child() returns the first match, so the launcher action and category must come first in the
    // activity's first intent filter.
    EXPECT_STREQ(filter.child("action").attribute("android:name").value(), "android.intent.action.MAIN");
    EXPECT_STREQ(filter.child("category").attribute("android:name").value(),
                 "android.intent.category.LAUNCHER");
    // SDL keeps its surface across these; without them a rotation or a keyboard restarts the game.
    const std::string changes = activity.attribute("android:configChanges").value();
    // Looked up as substrings, so the order of the flags in the attribute is free.
    for (const char* c : {"orientation", "screenSize", "keyboardHidden", "uiMode"})
        EXPECT_NE(changes.find(c), std::string::npos) << c;

    EXPECT_STREQ(app.attribute("android:icon").value(), "@mipmap/ic_launcher");
    EXPECT_STREQ(app.attribute("android:roundIcon").value(), "@mipmap/ic_launcher_round");
}

TEST(AndroidProject, ShareProviderServesExactlyTheFolderTheDeviceWritesTo) {
    pugi::xml_document doc = Xml(kDir + "/app/src/main/AndroidManifest.xml");
    pugi::xml_node provider = doc.child("manifest").child("application").child("provider");
    // The manifest is read as source text, before Gradle fills in the placeholder. At run time the
    // Java side builds the same string from getPackageName(), so the two agree whatever identifier
    // is set.
    EXPECT_STREQ(provider.attribute("android:authorities").value(), "${applicationId}.share");
    EXPECT_STREQ(provider.attribute("android:exported").value(), "false");
    EXPECT_STREQ(provider.child("meta-data").attribute("android:resource").value(), "@xml/file_paths");
    // PlatformBridge asks for the same authority.
    EXPECT_NE(Read(kJava + "PlatformBridge.java").find("getPackageName() + \".share\""), std::string::npos);

    pugi::xml_document paths = Xml(kDir + "/app/src/main/res/xml/file_paths.xml");
    std::vector<pugi::xml_node> entries;
    for (pugi::xml_node e : paths.child("paths").children()) entries.push_back(e);
    // A second entry would let the provider hand out another folder, so the count is checked as
    // well as the content.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_STREQ(entries[0].name(), "cache-path");  // AndroidDevice::ShareFolder(): <cache>/share
    EXPECT_STREQ(entries[0].attribute("path").value(), "share/");
}

TEST(AndroidProject, PackageIdentifierIsASettingAndTheJavaPackageStaysFixed) {
    auto props = Properties(kDir + "/gradle.properties");
    // A missing key gives an empty string here, which the pattern below rejects.
    const std::string id = props["torvix.applicationId"];
    // Needs at least two dot-separated parts, each starting with a lower-case letter: "com.game1"
    // passes, while "game" and "com.1game" do not.
    EXPECT_TRUE(std::regex_match(id, std::regex(R"([a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*)+)"))) << id;
    // The rate and share links send players to the store page of this same identifier.
    std::smatch linked;
    const std::string links = Read(kDir + "/../home/rules/Links.h");
    // The raw string needs its own delimiter because the pattern contains a parenthesis followed
    // by a quote, which would end a plain one.
    ASSERT_TRUE(std::regex_search(links, linked, std::regex(R"re(packageId = "([^"]+)")re")));
    EXPECT_EQ(linked[1], id);
    for (const char* key : {"torvix.versionCode", "torvix.versionName", "torvix.assetsDir", "torvix.resDir"})
        EXPECT_FALSE(props[key].empty()) << key;

    const std::string gradle = Read(kDir + "/app/build.gradle");
    EXPECT_NE(gradle.find("applicationId project.property('torvix.applicationId')"), std::string::npos);
    EXPECT_EQ(gradle.find("applicationId '"), std::string::npos)
        << "no identifier written into the build file";
    // The namespace stays fixed while the application identifier may change: the manifest's
    // ".TorvixActivity" resolves against it, and the native code looks the bridge up by the full
    // class path.
    EXPECT_NE(gradle.find("namespace 'com.torvix.puzzles'"), std::string::npos);
    EXPECT_NE(gradle.find("path 'jni/CMakeLists.txt'"), std::string::npos);
    for (const char* file : {"TorvixActivity.java", "PlatformBridge.java"})
        EXPECT_NE(Read(kJava + file).find("package com.torvix.puzzles;"), std::string::npos) << file;
}

TEST(AndroidProject, ActivityLoadsTheLibraryTheNativeBuildMakes) {
    const std::string activity = Read(kJava + "TorvixActivity.java");
    EXPECT_NE(activity.find("extends SDLActivity"), std::string::npos);
    // Android adds the "lib" prefix and ".so" suffix, so "main" here and OUTPUT_NAME main in the
    // CMake file both mean libmain.so.
    EXPECT_NE(activity.find("{\"SDL2\", \"main\"}"), std::string::npos);
    // Matches the newline and the indentation exactly, so a statement placed between the two
    // calls, or a reformatting of the Java file, fails this check.
    EXPECT_NE(activity.find("PlatformBridge.attach(this);\n        super.onCreate"), std::string::npos)
        << "the bridge must be attached before SDL loads libmain.so";
    const std::string cmake = Read(kDir + "/CMakeLists.txt");
    EXPECT_NE(cmake.find("OUTPUT_NAME main"), std::string::npos);
    const std::string jni = Read(kDir + "/app/jni/CMakeLists.txt");
    EXPECT_NE(jni.find("android"), std::string::npos);
}

TEST(AndroidProject, EveryJniCallMatchesAJavaMethod) {
    const std::string cpp = Read(kDir + "/../platform/src/android/JniBridge.cpp");
    const std::string java = Read(kJava + "PlatformBridge.java");
    EXPECT_NE(cpp.find("\"com/torvix/puzzles/PlatformBridge\""), std::string::npos);

    // Java: public static RET name(TYPE a, TYPE b) -> name: (sig)ret
    std::map<std::string, std::string> declared;
    // Sees only methods whose return type directly follows "public static" and whose types are
    // plain words or arrays. A generic or dotted type would go unrecognised.
    const std::regex method(R"(public static ([\w\[\]]+) (\w+)\(([^)]*)\))");
    for (std::sregex_iterator it(java.begin(), java.end(), method), end; it != end; ++it) {
        std::string sig = "(";
        // Copied into a named string because the regex iterator below keeps pointing into it; a
        // temporary would be gone by the first step.
        const std::string params = (*it)[3];
        const std::regex param(R"(([\w\[\]]+) \w+)");
        for (std::sregex_iterator p(params.begin(), params.end(), param); p != end; ++p)
            sig += JniType((*p)[1]);
        // For example, "public static int f(String a, byte[] b)" is stored under "f" as
        // "(Ljava/lang/String;[B)I". The name alone is the key, so of two overloads only the later
        // one would be kept.
        declared[(*it)[2]] = sig + ")" + JniType((*it)[1]);
    }
    // C++: Method(env, "name", "sig") (the signature may be split over lines) and StaticString("name").
    std::string flat = std::regex_replace(cpp, std::regex("\"\\s*\n\\s*\""), "");
    // The step before joined split string literals; this one joins arguments broken after a comma,
    // because the call pattern expects exactly one space there.
    flat = std::regex_replace(flat, std::regex(",\\s*\n\\s*"), ", ");
    int calls = 0;
    const std::regex call(R"xx(Method\(env, "(\w+)", "([^"]+)"\))xx");
    // A name that Java does not declare looks up as an empty string, so it fails as a mismatch
    // too.
    for (std::sregex_iterator it(flat.begin(), flat.end(), call), end; it != end; ++it, ++calls)
        EXPECT_EQ(declared[(*it)[1]], (*it)[2]) << "JNI call " << (*it)[1];
    // These calls pass only a name, so the signature is implied: no parameters and a String
    // result.
    const std::regex str(R"xx(StaticString\("(\w+)"\))xx");
    for (std::sregex_iterator it(flat.begin(), flat.end(), str), end; it != end; ++it, ++calls)
        EXPECT_EQ(declared[(*it)[1]], "()Ljava/lang/String;") << "JNI call " << (*it)[1];
    // Guards the two patterns themselves: a call written in a shape neither matches would
    // otherwise be skipped unnoticed. Adding or removing a bridge call means changing this number.
    EXPECT_EQ(calls, 7);  // view, share, gallery, packages, http, files and cache folders
}

TEST(AndroidProject, JavaHttpErrorCodesFollowTheEnum) {
    const std::string java = Read(kJava + "PlatformBridge.java");
    using platform::HttpError;
    // Kept by hand, so a new error code is compared only once it is added here.
    const std::map<std::string, HttpError> names = {{"NONE", HttpError::kNone},
                                                    {"INVALID_URL", HttpError::kInvalidUrl},
                                                    {"CONNECT", HttpError::kConnect},
                                                    {"TIMEOUT", HttpError::kTimeout},
                                                    {"TLS", HttpError::kTls},
                                                    {"PROTOCOL", HttpError::kProtocol},
                                                    {"TOO_LARGE", HttpError::kTooLarge},
                                                    {"OTHER", HttpError::kOther}};
    for (const auto& [name, value] : names) {
        std::smatch m;
        // The word boundary keeps a name from matching the tail of a longer one, since an
        // underscore counts as a word character.
        ASSERT_TRUE(std::regex_search(java, m, std::regex("\\b" + name + " = (\\d+)"))) << name;
        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(value)) << name;
    }
}
