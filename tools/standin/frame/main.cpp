#include <QGuiApplication>
#include <QStandardPaths>
#include <iostream>

#include "standin/frame/frame.h"

namespace korvel::standin {
namespace {

struct Options {
  int port = 8750;
  std::filesystem::path dataDir =
      (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvel-standin").toStdString();
};

Options ReadOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (size_t index = 0; index < arguments.size(); index += 2) {
    const std::string value = index + 1 < arguments.size() ? arguments[index + 1] : "";
    const int number = ParseInt(value).value_or(-1);
    if (arguments[index] == "--port" && number >= 0 && number <= 65535) {
      options.port = number;
    } else if (arguments[index] == "--data-dir" && !value.empty()) {
      options.dataDir = value;
    } else {
      throw std::runtime_error("usage: korvel-standin [--port N] [--data-dir DIR]");
    }
  }
  return options;
}

}  // namespace
}  // namespace korvel::standin

// Prints its address and then its clock, a line each, once it answers. Port 0 is any free one.
int main(int argc, char** argv) {
  using namespace korvel::standin;
  try {
    const Options options = ReadOptions({argv + 1, argv + argc});
    // Drawing text needs the application object, but no display. Qt's remarks are not problems of ours.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type == QtFatalMsg) ReportProblem(message.toStdString());
    });
    const QGuiApplication application(argc, argv);
    LoadState(options.dataDir);
    Serve(options.port, [](int port) {
      SetUpFeatures(Fill("http://127.0.0.1:{}", port));
      std::cout << Url("") << '\n' << DateText(Now()) << std::endl;
    });
    return 0;
  } catch (const std::exception& error) {
    ReportProblem(error.what());
    return 1;
  }
}
