/*
 * Fills the dialog of one archive entry with texts, link rows, articles and a movie, and answers
 * its buttons and scrolling. Initialized connects the listeners and hides the movie card; the
 * setters then put data into the parts. Link and article lists without data hide themselves.
 * Scrolling moves the footer through two shared fields: the last offset, and a flag that is up
 * while a slide runs.
 */
#include "archive/detail/archive_detail_view.h"

#include "app/shell.h"
#include "framework/screens/android_back_key.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"
#include "platform/ui/easing.h"

namespace korvel::archive {
namespace {

constexpr double kFooterMoveMs = 200;

// The animator's current state decides the direction, so no separate flag can get out of step with
// it. Any state other than "Expand" leads to "Expand".
void FoldOnClick(const Ref<Button>& button, const Ref<Animator>& fold) {
  RegisterClickListener(button, [fold] { fold->SetTrigger(fold->current.Get() == "Expand" ? "Collapse" : "Expand"); });
}

}  // namespace

// `info` is taken by value because SetUrl does not await this task: the coroutine needs its own
// copy while the picture loads. The title is set before that wait.
Task<> ArchiveDetailUrlView::SetDataAsync(WebSiteInfo info) {
  title->SetText(info.title);
  const QImage sprite = co_await LoadSprite(ArchiveAssetType::URLBanner, info.image);
  image->SetImage(sprite);
}

void ArchiveDetailLinks::SetUrl(const std::vector<WebSiteInfo>& infos, const OpenLink& onClick) {
  setVisible(!infos.empty());
  FillRows(rows, urlView, infos, [&](const Ref<ArchiveDetailUrlView>& row, const WebSiteInfo& info) {
    // Both are captured by value, since a click comes long after SetUrl has returned.
    RegisterClickListener(row->button, [onClick, info] { onClick(info); });
    row->SetDataAsync(info);
  });
}

void ArchiveDetailArticlesListView::Initialize(std::vector<std::shared_ptr<HomesArticle>> articles,
                                               const home::ArticleBlockView::OnClick& onClick) {
  setVisible(!articles.empty());
  // The code below needs at least one row, as it measures the first.
  if (articles.empty()) return;
  // Only ever shortens the list, which is this method's own copy: 14 articles become 10, and 3
  // stay 3.
  articles.resize(std::min<size_t>(articles.size(), displayArticleMaxNum));
  const auto made = FillRows(rows, rowTemplate, articles, [&](const auto& row, const auto& article) {
    row->SetUpView(article, onClick, false);
    row->SetDate();
    row->SetArchiveColorScheme(articleButtonColor, articleUnderlineColor);
  });
  // The first row stands for all: at a height of 120 and two rows, the folded list is 240 high.
  foldedHeight = made.front()->height() * firstDisplayArticleNum;
  FoldOnClick(seeMoreButton, fold);
  // Nothing would be left to unfold, so the button goes too.
  if (std::ssize(made) <= firstDisplayArticleNum) ExpandList();
}

void ArchiveDetailArticlesListView::ExpandList() const {
  fold->Play("Expand", 1);
  seeMoreButton->setVisible(false);
}

void ArchiveDetailView::Initialized() {
  footer->OnClickBackButton(this, &ArchiveDetailView::OnBackButton);
  footer->OnClickCloseButton([this] { CloseAll(); });
  RegisterClickListener(archiveButton, [this] { CloseAll(); });
  FoldOnClick(detailButton, descriptionFold);
  movieCard->setVisible(false);
  baseScrollRect->OnScrolled.Subscribe(this, &ArchiveDetailView::OnScrolled);

  const auto viewer = archiveDetailImageScaleView;
  // The sprites are read at the click, not here, where the strip may still have none.
  imageStrip->onClickImage.Subscribe(this, [this, viewer](int page, const Ref<Item>& image) {
    viewer->StartScaleMode(imageStrip->Sprites(), page, image);
  });
  viewer->onChangePage.Subscribe(imageStrip.Get(), &ArchiveDetailImageStrip::ShowPage);
  // The dialogs may be cleared while the viewer is open.
  OnDestroyEvent.Subscribe(this, [viewer] { BackKeyStack().RemoveAllUnder(viewer); });
}

void ArchiveDetailView::SetText(const DataInfo& detail) const {
  nameText->SetText(detail.name);
  additiveText->SetText(detail.additive);
  additiveText->setVisible(!detail.additive.isEmpty());
  descriptionText->SetText(detail.description);
  titleText->SetText(detail.title);
}

void ArchiveDetailView::SetUpMovieInfo(const MovieInList& movie, const ChannelMaster& channel) const {
  movieCard->setVisible(true);
  ShowPicture(movieThumbnail, movie.thumbnail_url);
  ShowPicture(channelThumbnail, channel.thumbnail_url);
  movieTitle->SetText(movie.title);
  const QString channelName = channel.name.isEmpty() ? GetText("ArchiveChannelNameBackup") : channel.name;
  // The count is put in after joining, so its placeholder may stand in the channel name or in the
  // date text.
  movieInfo->SetText(QString(channelName + "・" + movie.published_date).replace("{0}", ToText(movie.count)));
}

void ArchiveDetailView::OnBackButton() {
  onBackButton.Raise();
  Close();
}

// The footer gives way while the user reads on, and returns when they scroll back.
void ArchiveDetailView::OnScrolled() {
  const qreal position = baseScrollRect->VerticalNormalizedPosition();
  // At either end, and during a slide, the last offset stays as it was, so the next move is
  // measured from before the pause.
  if (isFooterMoving_ || position >= 1 || position <= 0) return;
  const qreal offset = baseScrollRect->Offset().y();
  const qreal moved = offset - std::exchange(lastScrollOffset_, offset);
  const bool isShown = footerShare > 0;
  // An offset going from 100 to 130 gives 30 and hides a shown footer; going back to 100 gives -30
  // and returns it.
  if (isShown ? moved > 0 : moved < 0) SlideFooter(!isShown);
}

Task<> ArchiveDetailView::SlideFooter(bool isIn) {
  // Lowered when the coroutine ends, however it ends; until then OnScrolled starts no second
  // slide.
  const ScopeGuard moving = RaiseFlag(isFooterMoving_);
  co_await Tween(this, footerShare.Get(), isIn ? 1.0 : 0.0, kFooterMoveMs, Ease::OutQuart,
                 [this](qreal share) { footerShare = share; });
}

}  // namespace korvel::archive
