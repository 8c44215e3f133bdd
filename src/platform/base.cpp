#include "platform/base.h"

#include <QDebug>

namespace korvel::platform {

void LogUnhandled(const std::exception_ptr& error) noexcept {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
  } catch (const HandledError& handled) {
    qInfo("A flow ended: %s", handled.what());
  } catch (const std::exception& unexpected) {
    qCritical("Unhandled error: %s", unexpected.what());
  } catch (...) {
    qCritical("Unhandled error of an unknown type");
  }
}

}  // namespace korvel::platform

#if __has_feature(address_sanitizer)
// The web engine frees with mismatched sizes and leaks at exit; neither is ours to mend.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0:detect_leaks=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
#endif
