// Every clip of the catalogue: levelled, audible, within its length, with silent edges
// (effects) or a seamless joint (music). Run-to-run sameness is checked on the generator's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "clips/catalogue.hpp"
#include "synth/levels.hpp"
#include "synth/pitch.hpp"

namespace {

std::vector<std::string> clipFiles() {
    std::vector<std::string> files;
    for (const auto& recipe : sfx::catalogue()) files.push_back(recipe.file);
    return files;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.find('.'));
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Mean absolute sample-to-sample step over `radius` steps either side of the loop's joint.
double stepsAroundJoint(const sfx::Samples& loop, std::size_t radius) {
    double sum = 0.0;
    for (std::size_t k = 1; k <= radius; ++k) {
        sum += std::fabs(loop[k] - loop[k - 1]);
        const std::size_t end = loop.size() - k;
        sum += std::fabs(loop[end] - loop[end - 1]);
    }
    return sum / static_cast<double>(2 * radius);
}

class Sfx_Clip : public testing::TestWithParam<std::string> {
protected:
    const sfx::ClipRecipe& recipe() const { return *sfx::findClip(GetParam()); }
};

TEST_P(Sfx_Clip, IsLevelledAudibleAndCleanAtTheEdges) {
    const sfx::Sound sound = sfx::renderClip(recipe());
    const double peakDb = sfx::gainToDb(sfx::peak(sound));
    const double rmsDb = sfx::gainToDb(sfx::rms(sound));
    if (recipe().kind == sfx::ClipKind::Effect) {
        EXPECT_EQ(sound.sampleRate, 44100);
        EXPECT_EQ(sound.channelCount(), 1);
        EXPECT_GE(sound.seconds(), 0.05);
        EXPECT_LE(sound.seconds(), 1.5);
        EXPECT_NEAR(peakDb, sfx::kEffectPeakDb, 0.5);
        EXPECT_GT(rmsDb, -40.0);
        // Faded edges: no click when the clip starts or stops.
        EXPECT_LT(std::fabs(sound.channels[0].front()), 1e-3f);
        EXPECT_LT(std::fabs(sound.channels[0].back()), 1e-3f);
        EXPECT_LT(std::fabs(sound.channels[0][20]), 0.05f);  // 0.5 ms in, still rising
    } else {
        EXPECT_EQ(sound.channelCount(), 2);
        EXPECT_GE(sound.seconds(), 20.0);
        EXPECT_LE(sound.seconds(), 40.0);
        EXPECT_NEAR(peakDb, sfx::kMusicPeakDb, 0.5);
        EXPECT_GT(rmsDb, -40.0);
        // Seamless: the jump from the last frame to the first is like the steps around it.
        for (const auto& channel : sound.channels) {
            const double joint = std::fabs(channel.front() - channel.back());
            EXPECT_LE(joint, 3.0 * stepsAroundJoint(channel, 32) + 1e-4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Sfx_Clip, testing::ValuesIn(clipFiles()), testName);

}  // namespace
