#pragma once

#include "drive/sight.h"

namespace korvel::drive {

// What a step points at: `ViewClass` or `"text"`, and after dots a field, or a class or text within. Each part may be
// followed by [n], which counts from 1 in reading order, or from -1 backwards.
class Target {
 public:
  // Throws `BadStep`.
  explicit Target(const QString& written);

  // The shown matches in the frontmost dialog that has any, in reading order; they may be off screen. Throws `BadStep`
  // for a field that the view does not have.
  Items Find() const;
  Items FindOnScreen() const;
  const QString& Written() const { return written_; }

 private:
  struct Part {
    QString name;
    bool isText;
    int number;
  };

  static Items Within(Item& scope, const Part& part);

  QString written_;
  std::vector<Part> parts_;
};

}  // namespace korvel::drive
