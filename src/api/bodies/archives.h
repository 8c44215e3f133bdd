#pragma once

#include "api/form_data.h"

// Bodies of the "/archives/" calls.
namespace korvel::api {

// How many entries of each kind the server is to pick. `IsTop` asks for the archive top's fixed counts instead.
struct ArchivesTopFormData {
  static constexpr int getNum = 3;

  int CountMS = 0;
  int CountCharacter = 0;
  int CountOther = 0;
  int CountSd = 0;
  bool IsTop = false;
  int TotalCountNum() const { return IsTop ? 2 * getNum : CountMS + CountCharacter; }
  FormSections GetFormData() const {
    if (IsTop) return ArchivesTopFormData{getNum, getNum, 1, 1}.GetFormData();
    return Form(
        {{"count_ms", CountMS}, {"count_chara", CountCharacter}, {"count_other", CountOther}, {"count_sd", CountSd}});
  }
};

struct ArchivesArthiclesFormData {
  // `type` is the number of an `ArchiveAssetType`. The server numbers characters and mecha the other way round.
  ArchivesArthiclesFormData(int type, int id, QString clickArea) : ArchiveId(id), ClickArea(std::move(clickArea)) {
    constexpr int kServerTypes[] = {2, 1, 3, 4};
    if (type >= 1 && type <= std::ssize(kServerTypes)) Type = kServerTypes[type - 1];
  }

  int Type = 0;
  int ArchiveId = 0;
  QString ClickArea;
  FormSections GetFormData() const {
    return Form({{"type", Type}, {"archive_id", ArchiveId}, {"click_area", ClickArea}});
  }
};

}  // namespace korvel::api
