#pragma once

#include "api/records/homes.h"
#include "framework/screens/button_utility.h"
#include "platform/ui/virtual_list.h"

// The feed is a list of blocks. Each has a model made from a page of the feed, and borrows a view while it is near the
// viewport.
namespace korvel::home {

class HomeScrollerDelegate;

// The view of a block. The list hands it from one block of its kind to the next.
class HomeChildView : public Node {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using Node::Node;

  // Takes the view from the block that had it. The result lasts until another block takes it.
  Owner Lease() {
    lease_.Renew();
    return lease_;
  }

 private:
  Lifetime lease_;
};

struct HomeChildModel {
  // Whether the block has something to show.
  bool IsExist = false;
};

class IHomeChildPresenterBase : public Pinned {
 public:
  // Reads the block's part of a page and loads its template.
  virtual Task<> InitializedPresenter(HomesArticlesRequestData request) = 0;
  // Fills all of the view that the block was just given.
  virtual void Initialized() = 0;
  // Takes in a changed page.
  virtual void Modify(const HomesArticlesRequestData& request) = 0;
  // Appends the block's cells, if it has any, to the feed.
  virtual void SetParentView(const Ref<HomeScrollerDelegate>& parentView) = 0;
  virtual void SetView(const Ref<HomeChildView>& childView) = 0;
  // The height of the block's cell.
  virtual qreal GetObjectSize() const = 0;
};

// A block whose articles share their read marks with the rest of the feed.
class IHomeArticlePresenter {
 public:
  virtual ~IHomeArticlePresenter() = default;
  virtual void SetBrowseArticle(int id) = 0;

  // The user opened the article with that id from this block.
  Event<int> BrowsedArticleEvent;
};

// One cell of the feed.
struct HomeChildStruct {
  Template<HomeChildView> View;
  std::shared_ptr<IHomeChildPresenterBase> Presenter;
};

// Feeds a list with cells.
class HomeScrollerDelegate : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(VirtualList, list)

 public:
  using Node::Node;

  void AddChildView(HomeChildStruct cell) { homeChildStructs_.push_back(std::move(cell)); }
  void DestroyAllChildView() { homeChildStructs_.clear(); }

 protected:
  void OnCreated() override;

 private:
  Ref<Item> ViewOfCell(int index) const;

  std::vector<HomeChildStruct> homeChildStructs_;
};

// The part of `HomeChildPresenter` that does not depend on the block's types.
class SingleCellPresenter : public IHomeChildPresenterBase {
 public:
  Task<> InitializedPresenter(HomesArticlesRequestData request) final;
  void SetParentView(const Ref<HomeScrollerDelegate>& parentView) final;

 protected:
  // Makes the model afresh; false when there is nothing to show.
  virtual bool ReadPage(const HomesArticlesRequestData& request) = 0;
  virtual QString ViewAddress() const = 0;

 private:
  Template<HomeChildView> template_;
};

// A block of one cell. Its model has `Initialized(page)`, which throws a `HandledError` for a page that it cannot use;
// the feed then goes without the block.
template <std::derived_from<HomeChildView> TView, std::derived_from<HomeChildModel> TModel>
class HomeChildPresenter : public SingleCellPresenter {
 public:
  void SetView(const Ref<HomeChildView>& childView) final {
    view = childView.As<TView>();
    lease_ = view ? std::optional(view->Lease()) : std::nullopt;
  }

  void Modify(const HomesArticlesRequestData& request) override {
    model.Initialized(request);
    if (HasView()) Initialized();
  }

  TModel model;

 protected:
  // Whether `view` still shows this block.
  bool HasView() const { return view && lease_->Alive(); }
  bool WasShown() const { return lease_.has_value(); }

  // Makes `action` the only handler of one of the view's buttons.
  void SetTap(const Ref<Button>& button, Action action) const {
    ButtonUtility::RemoveAllButtonListener(button);
    RegisterClickListener(button, std::move(action));
  }

  Ref<TView> view;

 private:
  bool ReadPage(const HomesArticlesRequestData& request) final {
    model = {};
    model.Initialized(request);
    return model.IsExist;
  }
  QString ViewAddress() const final { return ClassName(TView::staticMetaObject); }

  std::optional<Owner> lease_;
};

// Marks the first article with that id as read; false when there is none.
bool MarkBrowsed(const std::vector<std::shared_ptr<HomesArticle>>& articles, int articleId);
bool MarkBrowsed(const PlacedList<std::shared_ptr<HomesArticle>>& articles, int articleId);
// Fetches and opens an article. `area` is the word that names the tapped block in the usage log.
Task<bool> OpenFeedArticle(int articleId, const QString& area, bool isRecommend = false, Action closeAction = {});

}  // namespace korvel::home
