#include "standin/text.h"

#include <QString>

namespace korvel::standin {

std::string FillIn(const std::string& pattern, const std::vector<std::string>& values) {
  std::string text;
  size_t done = 0;
  for (const std::string& value : values) {
    const size_t gap = pattern.find("{}", done);
    if (gap == pattern.npos) break;
    text += pattern.substr(done, gap - done) + value;
    done = gap + 2;
  }
  return text + pattern.substr(done);
}

std::string Escape(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().replace('\'', "&#39;").toStdString();
}

std::string UrlEncode(const std::string& text) {
  return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

std::string LayoutStyle() {
  return R"(<style>
*{box-sizing:border-box}
body{margin:0;background:#f3f5f9;color:#232a36;font:15px/1.85 "Noto Sans CJK JP",sans-serif;overflow-wrap:anywhere}
header.site{padding:20px 20px 24px;color:#fff;background:linear-gradient(125deg,#1b2230,#2d3f63 60%,#3698fd 150%)}
header.site small{font-size:11px;font-weight:700;letter-spacing:.35em;color:#8fc4ff}
header.site h1{margin:4px 0 0}
main{max-width:720px;margin:auto;padding:12px 20px 36px}
footer.site{padding:22px;text-align:center;font-size:11px;color:#8791a3;border-top:1px solid #dde2ec}
h1{font-size:21px;line-height:1.5}
h2{margin:28px 0 10px;padding-left:11px;border-left:4px solid #3698fd;font-size:17px;line-height:1.5}
h3{margin:20px 0 6px;font-size:15px}
a{color:#1677dd}
img,video{max-width:100%;border-radius:8px}
.hero{display:block;width:100%;margin:14px 0}
.card,.list{margin:14px 0;border-radius:12px;background:#fff;box-shadow:0 1px 5px #1b22301f}
.card{padding:16px}.card>:first-child{margin-top:0}.card>:last-child{margin-bottom:0}
.list{padding:0;list-style:none;overflow:hidden}.list>*+*{border-top:1px solid #e6eaf1}
.list a{display:flex;justify-content:space-between;gap:12px;padding:13px 16px;color:inherit;text-decoration:none}
.list a::after{content:"›";color:#9aa4b5}
.button,button{display:block;width:100%;margin:12px 0;padding:12px;border:0;border-radius:26px;background:#3698fd;
  color:#fff;font:inherit;font-weight:700;text-align:center;text-decoration:none;cursor:pointer}
.quiet{background:#e1e6ef;color:#39455a}.danger{background:#e2504c}
.chip{display:inline-block;margin:2px 4px 2px 0;padding:0 11px;border-radius:14px;background:#dfecfd;color:#1668c2;
  font-size:12px;text-decoration:none}
.note{font-size:12px;color:#727d90}
input,textarea,select{width:100%;margin:4px 0 10px;padding:10px;border:1px solid #c9d1de;border-radius:8px;font:inherit}
input[type=checkbox],input[type=radio]{width:auto;margin:0 8px 0 0}
table{width:100%;border-collapse:collapse}th,td{padding:8px;border-bottom:1px solid #dde2ec;text-align:left}
</style>)";
}

std::string Layout(const std::string& title, const std::string& body) {
  return Fill(R"(<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width,initial-scale=1"><link rel="icon" href="data:,">
<title>{}</title>{}</head><body><header class="site"><small>KORVEL</small><h1>{}</h1></header>
<main>{}</main><footer class="site">© KORVEL PROJECT</footer></body></html>)",
              Escape(title), LayoutStyle(), Escape(title), body);
}

}  // namespace korvel::standin
