// The "JSONCreator" scene played headless through the driver, with what a test needs to act as
// the author: tap a pin or a button, read the message line and the log, read the written file,
// and run the tool on a folder of pictures made for the test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "engine/media/render/Texture.h"
#include "engine/media/resources/Resources.h"
#include "pinstool/rules/PinColour.h"
#include "tests/support/GameHarness.h"

namespace pinscene {

namespace fs = std::filesystem;
using nlohmann::json;
using pinstool::colour;

inline std::string ReadWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteWhole(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A folder of test pictures, set as the app's asset root while it lives.
class PictureFolder {
public:
    PictureFolder() {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("pin-pictures-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_ / "Images");
        previous_ = eng::Resources::assetRoot();
        eng::Resources::SetAssetRoot(root_.string());
    }
    ~PictureFolder() {
        eng::Resources::SetAssetRoot(previous_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path File(int number) const { return root_ / "Images" / (std::to_string(number) + ".png"); }

    // pixel(x, y) with y counted from the bottom, as the pins are.
    void Add(int number, int width, int height, const std::function<colour(int x, int y)>& pixel) const {
        std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4));
        for (int y = 0; y < height; ++y) {
            const int row = height - 1 - y;  // PNG rows run top first
            for (int x = 0; x < width; ++x) {
                const colour c = pixel(x, y);
                uint8_t* p = &rgba[static_cast<size_t>((row * width + x) * 4)];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        }
        std::string error;
        ASSERT_TRUE(
            eng::Texture::FromRGBA(width, height, std::move(rgba))->SavePNG(File(number).string(), &error))
            << error;
    }
    void AddBroken(int number) const { WriteWhole(File(number), "this is not a PNG file"); }

private:
    fs::path root_;
    std::string previous_;
};

// Every pixel opaque, its colour telling where it is.
inline colour WhereColour(int x, int y) {
    return {static_cast<uint8_t>(10 * x + 1), static_cast<uint8_t>(10 * y + 1), 7, 255};
}

class PinTool {
public:
    explicit PinTool(testsupport::GameHarness& game) : game_(game) {}

    // Starts the scene again, so it sees pictures added since (it opens on picture 1).
    void Reload() { game_.Ok("scene JSONCreator"); }

    json Node(const std::string& path) {
        json a = game_.Run("dump " + path);
        EXPECT_TRUE(a.value("ok", false)) << path << ": " << a.dump();
        return a.value("ok", false) ? a["roots"][0] : json::object();
    }
    static json Fields(const json& node, const std::string& type) {
        for (const auto& c : node.value("components", json::array()))
            if (c["type"] == type) return c["fields"];
        ADD_FAILURE() << "no " << type << " on " << node.value("name", "?");
        return json::object();
    }
    json Creator() { return Fields(Node("Creator"), "JSONCreater"); }
    json Reader() { return Fields(Node("Reader"), "JSONReader"); }
    std::string Status() { return Fields(Node("Canvas/Status"), "StatusLine").value("message", ""); }
    bool Shown(const std::string& path) { return Node(path).value("activeInHierarchy", false); }

    void Click(const std::string& button) { game_.Ok("click Canvas/" + button); }
    void TapPin(int number, const std::string& board = "Creator") {
        json pin = Node(board + "/Pins/" + std::to_string(number));
        ASSERT_TRUE(pin.contains("screen") && pin["screen"].is_array())
            << "pin " << number << " is not on screen";
        game_.Ok("tap " + std::to_string(pin["screen"][0].get<float>()) + " " +
                 std::to_string(pin["screen"][1].get<float>()));
    }
    // One line: Start Line, a direction, its pins, End Line.
    void RecordLine(bool clockwise, const std::vector<int>& pins) {
        Click("StartLine");
        Click(clockwise ? "DirectionPanel/Clockwise" : "DirectionPanel/AntiClockwise");
        for (int n : pins) TapPin(n);
        Click("EndLine");
    }

    bool Logged(const std::string& line) {
        const json lines = game_.Ok("log 60")["lines"];
        for (const auto& l : lines)
            if (l.get<std::string>() == line) return true;
        ADD_FAILURE() << lines.dump(1);
        return false;
    }

    fs::path LevelFile(int number) const { return fs::path(game_.dataDir()) / std::to_string(number); }

private:
    testsupport::GameHarness& game_;
};

}  // namespace pinscene
