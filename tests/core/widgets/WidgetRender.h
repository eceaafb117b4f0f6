#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/PngWriter.h"
#include "engine/testing/Harness.h"

// Renders the running scene into <test binary folder>/renders/<name>.png, in
// the build tree, for a look by eye; the picture is never compared.
inline void writeWidgetRender(const engine::testing::Harness& harness, const std::string& name)
{
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    ASSERT_FALSE(error);
    const std::filesystem::path folder = binary.parent_path() / "renders";
    std::filesystem::create_directories(folder, error);
    ASSERT_FALSE(error);
    const engine::RenderResult result = harness.render();
    EXPECT_TRUE(engine::PngWriter::write(result._image, (folder / (name + ".png")).string()));
}
