#pragma once

#include <array>
#include <optional>

#include "mypage/my_page_addenda.h"

namespace korvel::mypage {

// The class of a reading's first character, in the order in which awards are listed.
enum class InitialType { Kana, Alphabet, Number, Etc };

// An award or a connecting word to choose.
struct MyPageAwardModel {
  // The choice that leaves a slot empty.
  static constexpr int REMOVE_AWARD_ID = -1;

  bool ForRemoveData() const { return AwardId == REMOVE_AWARD_ID; }

  int AwardId = REMOVE_AWARD_ID;
  QString AwardName;
  QString AwardRuby;
  DateTime CreatedDate;
  bool AwardAchieved = false;
  InitialType AwardInitialType = InitialType::Kana;
};

// The parts of a title, in reading order.
enum class TitleSlot { Award1, Connector, Award2 };
inline constexpr std::array kTitleSlots{TitleSlot::Award1, TitleSlot::Connector, TitleSlot::Award2};

// A title while it is being composed.
class MyPageAnotherNameModel {
 public:
  MyPageAnotherNameModel() = default;
  explicit MyPageAnotherNameModel(const MyPageAnotherNameAddendum& addendum);

  // The remove choice first. Only awards that the user owns are offered.
  const std::vector<MyPageAwardModel>& Choices(TitleSlot slot) const;
  // What was chosen for the slot, or else what is worn in it.
  int SelectedId(TitleSlot slot) const;
  // The same as a choice; the remove choice when it is none of those offered.
  MyPageAwardModel Selected(TitleSlot slot) const;
  // Fills `EditSlot`. Choosing what it holds already empties it.
  void Choose(int id);

  bool IsModify() const;
  // A connecting word needs a first award.
  bool IsValid() const;
  // Writes the slots in which something was chosen.
  void ApplyTo(UserModel& user) const;

  TitleSlot EditSlot = TitleSlot::Award1;

 private:
  struct Slot {
    int equipped = MyPageAwardModel::REMOVE_AWARD_ID;
    std::optional<int> chosen;
  };

  void SetModelData(const std::vector<M_Award>& masters, const std::vector<T_Award>& owned);
  void SetModelExtraData(const std::vector<M_AwardConjunction>& conjunctions);
  const Slot& At(TitleSlot slot) const { return slots_[static_cast<size_t>(slot)]; }

  std::vector<MyPageAwardModel> awards_;
  std::vector<MyPageAwardModel> awardsExtra_;
  std::array<Slot, kTitleSlots.size()> slots_;
};

}  // namespace korvel::mypage
