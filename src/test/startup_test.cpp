/*
 * Checks that the application's context is built on a separate thread with a stack of its own
 * size, and that either the finished context or the error text comes back to the caller. The first
 * test measures the thread from inside the build callback and then inspects the real context; the
 * second makes the callback throw.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "bundle/bundles.hpp"
#include "lib/context.hpp"

namespace harthwick::lib {
namespace {

TEST(Startup, BuildsTheContextOnAThreadWithAn8MiBStack) {
  std::size_t stack = 0;
  bool onOtherThread = false;
  const pthread_t mainThread = pthread_self();
  // The callback writes to locals of this function by reference, which works because the outcome
  // is returned only after the callback has finished.
  const ContextOutcome outcome = buildOnContextThread([&] {
    pthread_attr_t attributes;
    // Reads the attributes of the running thread, so the size is the one really in force. They
    // have to be destroyed afterwards.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
    onOtherThread = !pthread_equal(pthread_self(), mainThread);
    return buildGeneratedContext(bundle::siteBundle());
  });
  EXPECT_TRUE(outcome.threadStarted);
  ASSERT_TRUE(outcome.context) << outcome.error;
  EXPECT_TRUE(onOtherThread);
  // 0x800000 is 8 * 1024 * 1024 = 8388608 bytes.
  EXPECT_EQ(stack, 0x800000u);

  const GeneratedContext& context = *outcome.context;
  EXPECT_EQ(context.identity.identifier, "com.harthwick.app");
  EXPECT_EQ(context.identity.version, harthwick::kVersion);
  EXPECT_EQ(context.mainWindow.label, "main");
  EXPECT_EQ(context.mainWindow.title, "Harthwick");
  // Packs both sizes into one number to compare them together: 1200 by 900 becomes 12000900.
  EXPECT_EQ(context.mainWindow.width * 10000 + context.mainWindow.height, 1200 * 10000 + 900);
  EXPECT_EQ(context.mainWindow.minWidth * 10000 + context.mainWindow.minHeight, 360 * 10000 + 600);
  EXPECT_FALSE(context.mainWindow.zoomHotkeys);
  EXPECT_FALSE(context.mainWindow.privateBrowsing);
  EXPECT_EQ(context.permissions.commands().size(), 99u);
  EXPECT_EQ(context.permissions.windowLabel(), "main");
  ASSERT_NE(context.assets, nullptr);
  EXPECT_TRUE(bundle::lookup(*context.assets, "/index.html"));
}

// An exception that escaped the thread's function would end the whole program, so it must be
// caught there and come back as text. threadStarted stays true, which tells a failed build from a
// thread that could not be started.
TEST(Startup, AFailedContextBuildComesBackAsAnError) {
  const ContextOutcome outcome =
      buildOnContextThread([]() -> GeneratedContext { throw std::runtime_error("bundle index is damaged"); });
  EXPECT_TRUE(outcome.threadStarted);
  EXPECT_FALSE(outcome.context);
  EXPECT_EQ(outcome.error, "bundle index is damaged");
}

}  // namespace
}  // namespace harthwick::lib
