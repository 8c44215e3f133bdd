#pragma once

#include <QStringList>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base.h"

namespace korvel::drive {

// A step that is badly written, as opposed to one that fails.
class BadStep : public Error {
 public:
  using Error::Error;
};

// The words of a step. Blanks part them, except between double quotes.
class Words {
 public:
  explicit Words(const QString& line);

  int Count() const { return static_cast<int>(words_.size()); }
  // As written, quotes and all; empty past the end.
  QString Raw(int index) const { return words_.value(index); }
  QString Text(int index) const { return Unquote(Raw(index)); }
  // This word and all after it.
  QString Rest(int index) const { return Unquote(From(index).words_.join(' ')); }
  double Number(int index) const;
  double Number(int index, double fallback) const { return index < Count() ? Number(index) : fallback; }
  Words From(int index) const;

  // Drops the quotes, and reads \" and \n.
  static QString Unquote(const QString& word);

 private:
  QStringList words_;
};

struct Line {
  // "file:number"
  QString place;
  QString text;
};

// Hands out the steps of a script one by one, without blank lines and comments.
class Script {
 public:
  // Standard input when `path` is empty.
  explicit Script(const QString& path);

  std::optional<Line> Next();
  // Goes on with NAME.steps, from beside the present file or from tools/drive/steps. `arguments` fill its $1 to $9.
  void Include(const QString& name, const Words& arguments);

 private:
  struct Source {
    QString path;
    std::ifstream stream;
    Words arguments;
    int lineNumber = 0;
  };

  void Open(const QString& path, const Words& arguments);

  std::vector<Source> sources_;
};

}  // namespace korvel::drive
