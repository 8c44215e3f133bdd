#include "support/driver_run.h"
#include "support/fixtures.h"

// One tap where the title asks for one ("TAP TO START"), given as a person gives it: by place and time, not by target.
// From the title's first showing until what follows it has come, and in that one's first moment, the tap answers
// nothing that the user cannot have seen: not the terms of a new user, nor the home and its notification question of a
// returning one. At a phone's size and a tablet's.
namespace korvel::start {
namespace {

struct Outcome {
  bool held;
  // The driver's first line of complaint.
  QString complaint;
  QString output;
};

Outcome Drive(const QString& size, const QStringList& steps) {
  const DriverRun run = RunDriver({"--size", size}, steps.join('\n'));
  return {run.status == 0, run.errors.section('\n', 0, 0), run.output};
}

constexpr const char* kLabel = R"("T A P   T O   S T A R T")";

// Where the title asks for a tap, in layout units: it does once a login has failed.
QString LabelPlace(const QString& size) {
  static std::map<QString, QString> places;
  if (!places.contains(size)) {
    const Outcome found = Drive(
        size, {"server fail /accounts/login drop", "expect the login failed", "launch", QString("where ") + kLabel});
    if (!found.held) throw Error(found.complaint);
    places[size] = found.output.trimmed();
  }
  return places[size];
}

// After the title's first showing, and what a press at the label's place lands on then.
struct Moment {
  double ms;
  const char* landsOn;
};

// The maker's scene, which a tap skips; the title's, which a tap ends; the terms' entrance, and their first moment.
constexpr Moment kNewUser[] = {
    {0, "StartView.screenButton"},
    {400, "StartView.screenButton"},
    {800, "StartView.screenButton"},
    {1200, "StartView.screenButton"},
    {1600, "StartView.screenButton"},
    {2000, "StartView.screenButton"},
    {2250, "StartView.screenButton"},
    {2350, "MainSceneView.mainScreenBlock"},
    {2500, "StartOrvixAgreementView.agreementButton"},
    {2600, "StartOrvixAgreementView.agreementButton"},
    {2700, "StartOrvixAgreementView.agreementButton"},
};

// The end of the title's splash; the home and its question, which come together, in their first moment.
constexpr Moment kReturning[] = {
    {2250, "StartView.screenButton"},
    {2400, "DeviceSheet"},
    {2500, "DeviceSheet"},
    {2600, "DeviceSheet"},
};

constexpr const char* kSizes[] = {"450x800", "768x1024"};

QStringList TapOnTheTitle(const QString& size, const Moment& moment) {
  return {"nowait launch", "see StartView", QString("nowait advance %1").arg(moment.ms),
          QString("touch at %1 on %2").arg(LabelPlace(size), moment.landsOn)};
}

void ExpectHolds(const QString& size, const QStringList& steps) {
  const Outcome outcome = Drive(size, steps);
  EXPECT_TRUE(outcome.held) << outcome.complaint.toStdString();
}

// On a first start the splash goes on to the terms by itself, so the title asks for no tap: the label, which
// `LabelPlace` finds once it shows, never shows from the launch until the terms have come.
TEST(NewUserTitle, AsksForNoTap) {
  for (const char* size : kSizes) {
    LabelPlace(size);
    const Outcome outcome = Drive(size, {"nowait launch", QString("where ") + kLabel});
    EXPECT_FALSE(outcome.held) << size << " shows the label at " << outcome.output.toStdString();
    EXPECT_TRUE(outcome.complaint.endsWith(QString(kLabel) + " is not shown")) << outcome.complaint.toStdString();
  }
}

class NewUserTapTest : public testing::TestWithParam<std::tuple<const char*, size_t>> {};

TEST_P(NewUserTapTest, AcceptsNoTermsUnseen) {
  const auto [size, row] = GetParam();
  QStringList steps = TapOnTheTitle(size, kNewUser[row]);
  steps << "see StartOrvixAgreementView.agreementButton"
        << "stored IsOrvixAgreement unset"
        << "tap StartOrvixAgreementView.agreementButton"
        << "see StartCategorySelectView"
        << "stored IsOrvixAgreement 1";
  ExpectHolds(size, steps);
}

class ReturningUserTapTest : public testing::TestWithParam<std::tuple<const char*, size_t>> {};

// The home's question stays until it is answered, and the home stays on its first tab with nothing opened.
TEST_P(ReturningUserTapTest, LeavesTheHomeAndItsQuestionAsTheyCame) {
  const auto [size, row] = GetParam();
  QStringList steps{"server set account returning", "device set notifications ask"};
  steps << TapOnTheTitle(size, kReturning[row]) << "see DeviceSheet 通知の送信を許可しますか？"
        << R"(tap "許可しない")"
        << "gone DeviceSheet"
        << "see NewHomeView"
        << "is FooterCategoriesButtonView[1] selected true"
        << "gone DialogBaseView"
        << "unsent /homes/getArticle";
  ExpectHolds(size, steps);
}

std::string MomentName(const char* size, const Moment& moment) {
  return QString("%1_at_%2ms").arg(size).arg(moment.ms).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachMoment, NewUserTapTest,
                         testing::Combine(testing::ValuesIn(kSizes), testing::Range<size_t>(0, std::size(kNewUser))),
                         [](const auto& info) {
                           return MomentName(std::get<0>(info.param), kNewUser[std::get<1>(info.param)]);
                         });
INSTANTIATE_TEST_SUITE_P(EachMoment, ReturningUserTapTest,
                         testing::Combine(testing::ValuesIn(kSizes), testing::Range<size_t>(0, std::size(kReturning))),
                         [](const auto& info) {
                           return MomentName(std::get<0>(info.param), kReturning[std::get<1>(info.param)]);
                         });

}  // namespace
}  // namespace korvel::start
