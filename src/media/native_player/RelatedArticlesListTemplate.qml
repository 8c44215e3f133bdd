import QtQuick
import Korvel.Platform
import Korvel.Media

RelatedArticlesList {
    width: parent?.width
    height: stack.height
    rows: column
    emptyNote: empty
    rowTemplate: RelatedArticleViewPart {
        id: item
        button: line
        title: line.label
        date: line.detailLabel
        width: column.width
        height: line.height

        ListRow { id: line; textColor: item.visited ? Theme.textMuted : Theme.text }
    }

    Stack {
        id: stack
        spacing: 0
        bottomPadding: Theme.gap

        SectionHeading { inset: Theme.margin; textKey: "MovieRelatedArticles" }
        Stack { id: column; spacing: 0 }
        EmptyState { id: empty; padding: Theme.gap; icon: "article"; textKey: "MovieNoRelatedArticles" }
    }
}
