#include "standin/world.h"

namespace korvel::standin {
namespace {

constexpr int kNoteMark = 101;

std::string Hero(int seed) {
  return Fill(R"(<img class="hero" width="640" src="{}">)", PictureUrl({Art::Scene, seed}));
}

// A long page with the anchors "#work1" to "#work5".
std::string Guide() {
  std::string body;
  for (int work = 1; work <= 5; ++work) {
    body += Fill("<h2 id=\"work{}\">{}</h2>{}<p>{}</p>", work, Work(work).text, Hero(500 + work), Paragraph(work));
  }
  return body + R"(<div class="list"><a id="glossary" href="/web/guide/glossary">用語集</a>
<a id="privacy" href="/info/privacy/">個人情報保護方針</a></div>)";
}

std::string Glossary() {
  std::string body;
  for (int entry = 1; entry <= 4; ++entry) {
    body += Fill("<div class=\"card\"><b>{}</b><p>{}</p></div>", Machine(entry).text, Paragraph(entry + 5));
  }
  return body;
}

Reply NoteTop(Call& call) {
  return Html(Layout("テシルスノート", Hero(512) + Fill(R"(<p>{}</p>
<div class="list"><a id="diary" href="/web/note/diary">制作日誌を読む</a></div><p id="agent" class="note">{}</p>)",
                                                        Paragraph(12), Escape(call.Header("user-agent")))));
}

const Feature kGuide([] {
  Page("/web/guide", "コルヴェル シリーズガイド", Guide());
  Page("/web/guide/glossary", "用語集", Glossary());
  Page("/info/privacy/", "個人情報保護方針",
       "<div class=\"card\"><p>お預かりした個人情報は、サービスの提供のためにのみ利用します。</p></div>");
});

// The note site, whose footer button carries a red mark until the user has been there.
const Feature kNote([] {
  Route("/web/note/", NoteTop);
  Page("/web/note/diary", "制作日誌", Hero(513) + Fill("<p>{}</p><p>{}</p>", Paragraph(13), Paragraph(14)));
  Amend("*", [](Call& call, Json&) {
    const bool isNew = !Contains(call.Mine("checked_marks"), kNoteMark);
    call.envelope["new_flags"].push_back({{"id", kNoteMark}, {"is_new", isNew}});
  });
  Api("/users/checkedUserRedMarks", [](Call& call) {
    for (const int id : call.Ints("ids")) {
      if (!Contains(call.Mine("checked_marks"), id)) call.Mine("checked_marks").push_back(id);
    }
    return Json::object();
  });
});

}  // namespace
}  // namespace korvel::standin
