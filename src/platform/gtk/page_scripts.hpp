// Scripts the GTK host runs inside its pages.
#pragma once

namespace harthwick::platform {

// Injected into the program's pages before their own scripts: a small client
// for the host bridge. invoke() returns a Promise of the command's result;
// channel() makes an argument through which the host sends events.
inline constexpr const char* kPageHelperScript = R"js(
(() => {
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.harthwick;
  if (!handler || window.__HARTHWICK__) return;
  const channels = new Map();
  let nextChannel = 1;
  const host = Object.freeze({
    // Through JSON, so channels travel as {"__channel": id} rather than as functions.
    invoke: (cmd, args = {}) => handler.postMessage({ cmd, args: JSON.parse(JSON.stringify(args)) }),
    channel(onMessage) {
      const id = nextChannel++;
      channels.set(id, onMessage);
      return { __channel: id, close: () => channels.delete(id), toJSON: () => ({ __channel: id }) };
    },
    deliver(id, message) {
      const onMessage = channels.get(id);
      if (onMessage) onMessage(message);
    },
  });
  Object.defineProperty(window, "__HARTHWICK__", { value: host });
})();
)js";

// Resolves once the page shows text and has drawn two frames since.
inline constexpr const char* kFirstPaintProbeScript = R"js(
await new Promise((resolve) => {
  const ready = () => document.body && document.body.innerText.trim().length > 0;
  const wait = () => (ready() ? requestAnimationFrame(() => requestAnimationFrame(resolve)) : setTimeout(wait, 4));
  wait();
});
return true;
)js";

}  // namespace harthwick::platform
