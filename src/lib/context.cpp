/*
 * Assembles the start-up context from compiled-in settings and the caller's bundle, and can run
 * such a build on a thread with a fixed stack size. The job record carries the builder in and the
 * result or error text out. The context keeps only a pointer to the bundle, which must outlive it.
 */
#include "lib/context.hpp"

#include <pthread.h>

#include <cstring>
#include <exception>

#include "serve/request_service.hpp"

namespace harthwick::lib {

GeneratedContext buildGeneratedContext(const bundle::Bundle& assets, const UpdaterSettings& updater) {
  const auto groups = bridge::grantedGroups();
  return GeneratedContext{
      .identity = kIdentity,
      .mainWindow = kMainWindow,
      .updater = updater,
      .permissionGroups = groups,
      .permissions = bridge::PermissionSet(kMainWindow.label, groups),
      .assets = &assets,
      .appOrigin = serve::kAppOrigin,
      .package = {kIdentity.productName, kIdentity.version},
  };
}

namespace {

struct ThreadJob {
  const std::function<GeneratedContext()>* build;
  ContextOutcome outcome;
};

void* runJob(void* raw) {
  auto* job = static_cast<ThreadJob*>(raw);
  // An exception leaving a thread's start function would terminate the process, so both handlers
  // turn it into text.
  try {
    job->outcome.context.emplace((*job->build)());
  } catch (const std::exception& e) {
    job->outcome.error = e.what();
  } catch (...) {
    job->outcome.error = "unknown error";
  }
  return nullptr;
}

}  // namespace

ContextOutcome buildOnContextThread(const std::function<GeneratedContext()>& build) {
  ThreadJob job{&build, {}};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  int status = pthread_attr_setstacksize(&attributes, kContextThreadStack);
  pthread_t thread{};
  if (status == 0) status = pthread_create(&thread, &attributes, runJob, &job);
  pthread_attr_destroy(&attributes);
  if (status != 0) {
    // pthread calls return their error number instead of setting errno.
    job.outcome.error = std::strerror(status);
    return job.outcome;
  }
  pthread_setname_np(thread, "context-build");
  // The job is on this stack, so the thread must finish before the function returns; joining also
  // makes its writes visible here.
  pthread_join(thread, nullptr);
  // Stays true when the build threw, which separates that case from a thread that never started.
  job.outcome.threadStarted = true;
  return job.outcome;
}

}  // namespace harthwick::lib
