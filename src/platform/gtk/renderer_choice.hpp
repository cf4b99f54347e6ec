// Which of WebKitGTK's two ways of handing frames to the window the program uses.
// The DMA-BUF renderer shares GPU buffers with the window. On a machine with no GPU
// render node (a virtual machine, a virtual or remote X display) it falls back to
// shared-memory buffers whose frame-done signal stalls: animation frames then come
// up to two seconds apart and clicks and keys seem lost. There the program asks for
// WebKit's older shared-memory path, unless the user set the choice themselves.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace harthwick::platform::gtk {

// WebKit's own switch for the choice.
inline constexpr const char* kDisableDmabufVariable = "WEBKIT_DISABLE_DMABUF_RENDERER";

// Whether to set the switch: never over the user's own value, and only without a render node.
bool wantsSharedMemoryRenderer(std::optional<std::string_view> userValue, bool hasRenderNode);

// Whether the folder of DRM devices holds a render node ("renderD128").
bool hasRenderNode(const std::filesystem::path& driFolder = "/dev/dri");

// Sets the switch in this process's environment when it is wanted. Call before the
// web view's first process starts (WebKit reads it then, and its child processes inherit it).
void chooseRenderer();

}  // namespace harthwick::platform::gtk
