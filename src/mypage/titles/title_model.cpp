/*
 * Holds a title under composition: what each slot wears, what was chosen instead, and the lists to
 * choose from. The constructor builds one list for both award slots and one for the connector.
 * `Choose` leaves the worn id untouched, which lets `IsModify` compare the two and `ApplyTo` skip
 * slots without a choice.
 */
#include "mypage/titles/title_model.h"

#include <QCollator>

#include "mypage/find_by.h"

namespace korvel::mypage {
namespace {

constexpr int kEmpty = MyPageAwardModel::REMOVE_AWARD_ID;

// An empty reading counts as kana. The reading is converted to UCS-4 so that a character outside
// the basic plane is judged whole and not by half a surrogate pair. A reading that starts with a
// kanji gives `Etc`.
InitialType InitialOf(const QString& reading) {
  if (reading.isEmpty()) return InitialType::Kana;
  const char32_t first = reading.toUcs4().front();
  const auto within = [first](char32_t from, char32_t to) { return from <= first && first <= to; };
  if (QChar::isNumber(first)) return InitialType::Number;
  if (within('A', 'Z') || within('a', 'z')) return InitialType::Alphabet;
  return within(U'あ', U'ゔ') || within(U'ア', U'ヴ') ? InitialType::Kana : InitialType::Etc;
}

MyPageAwardModel MakeAward(const T_Award& owned, const M_Award& master) {
  // A date that cannot be parsed leaves a default `CreatedDate` and `AwardAchieved` false, but the
  // award is still listed.
  const auto created = DateTime::ParseExact(owned.created, DateTime::kFullPattern);
  return {.AwardId = owned.master_award_id,
          .AwardName = master.name,
          .AwardRuby = master.ruby,
          .CreatedDate = created.value_or(DateTime()),
          .AwardAchieved = created.has_value(),
          .AwardInitialType = InitialOf(master.ruby)};
}

// The server also writes an empty slot as 0.
int WornId(int id) { return id > 0 ? id : kEmpty; }

}  // namespace

// The connector stands in the middle because `At` uses the value of `TitleSlot` as index.
MyPageAnotherNameModel::MyPageAnotherNameModel(const MyPageAnotherNameAddendum& addendum)
    : slots_{{{.equipped = WornId(addendum.equippedAward1)},
              {.equipped = WornId(addendum.equippedAwardConjunction)},
              {.equipped = WornId(addendum.equippedAward2)}}} {
  SetModelData(addendum.master_awards, addendum.user_awards);
  SetModelExtraData(addendum.master_conjunctions);
}

void MyPageAnotherNameModel::SetModelData(const std::vector<M_Award>& masters, const std::vector<T_Award>& owned) {
  for (const T_Award& award : owned) {
    const M_Award* master = FindBy(masters, &M_Award::id, award.master_award_id);
    // An owned award without a master entry stays in the list under its id, with the values of a
    // default `M_Award`.
    awards_.push_back(MakeAward(award, master ? *master : M_Award()));
  }
  const QCollator collator{QLocale(QLocale::Japanese)};
  // Groups by kind of initial first, then by Japanese collation of the reading. Equal readings
  // keep the order in which they came.
  std::ranges::stable_sort(awards_, [&](const MyPageAwardModel& a, const MyPageAwardModel& b) {
    if (a.AwardInitialType != b.AwardInitialType) return a.AwardInitialType < b.AwardInitialType;
    return collator.compare(a.AwardRuby, b.AwardRuby) < 0;
  });
  // A default award is the remove choice. It is put in after the sort, which therefore cannot move
  // it from the front.
  awards_.emplace(awards_.begin());
}

void MyPageAnotherNameModel::SetModelExtraData(const std::vector<M_AwardConjunction>& conjunctions) {
  awardsExtra_.emplace_back();
  for (const auto& word : conjunctions) awardsExtra_.push_back({.AwardId = word.id, .AwardName = word.text});
}

const std::vector<MyPageAwardModel>& MyPageAnotherNameModel::Choices(TitleSlot slot) const {
  return slot == TitleSlot::Connector ? awardsExtra_ : awards_;
}

// No choice and a chosen -1 differ: with 5 worn, the first gives 5 and the second an empty slot.
int MyPageAnotherNameModel::SelectedId(TitleSlot slot) const { return At(slot).chosen.value_or(At(slot).equipped); }

MyPageAwardModel MyPageAnotherNameModel::Selected(TitleSlot slot) const {
  const auto* choice = FindBy(Choices(slot), &MyPageAwardModel::AwardId, SelectedId(slot));
  return choice ? *choice : MyPageAwardModel();
}

// With 5 worn and nothing chosen, `Choose(5)` stores -1, a second `Choose(5)` stores 5, and
// `Choose(8)` then stores 8.
void MyPageAnotherNameModel::Choose(int id) {
  slots_[static_cast<size_t>(EditSlot)].chosen = id == SelectedId(EditSlot) ? kEmpty : id;
}

// Compares ids and does not ask whether something was chosen: with 5 worn, choosing 8 and then 5
// is no change.
bool MyPageAnotherNameModel::IsModify() const {
  return std::ranges::any_of(kTitleSlots, [this](TitleSlot slot) { return SelectedId(slot) != At(slot).equipped; });
}

bool MyPageAnotherNameModel::IsValid() const {
  // The second award is not looked at, so two awards without a connector are valid, as is an empty
  // title.
  return SelectedId(TitleSlot::Connector) == kEmpty || SelectedId(TitleSlot::Award1) != kEmpty;
}

void MyPageAnotherNameModel::ApplyTo(UserModel& user) const {
  const auto write = [this](TitleSlot slot, int& id, QString& text) {
    // An untouched slot keeps the user's own values, even a 0 that the model holds as -1. An
    // emptied slot writes -1 and an empty text.
    if (!At(slot).chosen) return;
    id = SelectedId(slot);
    text = Selected(slot).AwardName;
  };
  write(TitleSlot::Award1, user.master_award_id1, user.master_award_name1);
  write(TitleSlot::Connector, user.master_conjunction_id, user.master_conjunction_text);
  write(TitleSlot::Award2, user.master_award_id2, user.master_award_name2);
}

}  // namespace korvel::mypage
