// Helpers for the platform tests: a temporary folder and a log capture.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace platform_test {

// A fresh folder under the test temp dir, removed with its contents at the end.
class TempDir {
public:
    TempDir() {
        std::string base = std::filesystem::temp_directory_path().string() + "/platform-test-XXXXXX";
        std::vector<char> buf(base.begin(), base.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = buf.data();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Collects the platform's log lines while it lives (and keeps them off stderr).
class LogCapture {
public:
    LogCapture() {
        platform::SetLogSink([this](int level, const std::string& line) {
            std::lock_guard<std::mutex> lock(mu_);
            lines_.push_back(std::string(platform::LogLevelName(level)) + ": " + line);
        });
    }
    ~LogCapture() { platform::SetLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::lock_guard<std::mutex> lock(mu_);
        return lines_;
    }
    bool Contains(const std::string& fragment) const {
        for (const auto& l : Lines()) {
            if (l.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::string All() const {
        std::string out;
        for (const auto& l : Lines()) out += l + "\n";
        return out;
    }

private:
    mutable std::mutex mu_;
    std::vector<std::string> lines_;
};

}  // namespace platform_test
