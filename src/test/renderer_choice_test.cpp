/*
 * Tests the two halves of the renderer decision: whether a device folder holds a render node, and
 * whether the shared-memory renderer is wanted given that answer and the user's own setting. The
 * decision is tested with plain values and the folder search with a made-up folder, so neither
 * depends on the machine's graphics devices.
 */
#include "platform/gtk/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;
using harthwick::platform::gtk::hasRenderNode;
using harthwick::platform::gtk::wantsSharedMemoryRenderer;

TEST(RendererChoice, SharedMemoryOnlyWithoutRenderNodeAndWithoutTheUsersOwnChoice) {
  struct Case {
    // nullopt means the variable is unset. An empty string counts as set and therefore as the
    // user's choice.
    std::optional<std::string_view> userValue;
    bool renderNode;
    bool wanted;
  };
  const Case cases[] = {
      {std::nullopt, false, true}, {std::nullopt, true, false},
      {"0", false, false},  // the user asked for the DMA-BUF renderer
      {"1", true, false},   // already set: nothing to add
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wantsSharedMemoryRenderer(c.userValue, c.renderNode), c.wanted)
        << (c.userValue ? *c.userValue : "(unset)") << " render node " << c.renderNode;
  }
}

TEST(RendererChoice, FindsRenderNodesAmongDrmDevices) {
  const fs::path dir = fs::temp_directory_path() /
                       ("harthwick-dri-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // A run that stopped early may have left the folder behind with renderD128 in it, and the first
  // check needs it missing.
  fs::remove_all(dir);
  EXPECT_FALSE(hasRenderNode(dir)) << "a missing folder has no render node";
  fs::create_directories(dir / "by-path");
  std::ofstream(dir / "card0");
  EXPECT_FALSE(hasRenderNode(dir)) << "a display card alone is not a render node";
  std::ofstream(dir / "renderD128");
  EXPECT_TRUE(hasRenderNode(dir));
  fs::remove_all(dir);
}
