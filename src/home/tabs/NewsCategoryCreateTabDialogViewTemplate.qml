import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

NewsCategoryCreateTabDialogView {
    helpButton: help
    inputField: form.field
    createButton: bar.button
    countSelectNumText: bar.countLabel
    tagList: tags
    tagBase: TagRow {}

    DialogPage {
        titleKey: "NewsCategoryDialog-HeadlineLabel-TabCreate"
        actions: HelpIconButton { id: help }
        aboveFooter: TabSubmitBar { id: bar; textKey: "NewsCategoryDialog-ButtonLabel-TabCreate" }

        ScrollStack {
            padding: 0
            spacing: 0

            TabNameForm { id: form; bodyKey: "NewsCategoryDialog-BodyLabel-TabCreate" }
            SectionHeading { inset: Theme.margin; textKey: "NewsCategoryDialog-TabTags" }
            Stack { id: tags; spacing: 0 }
        }
    }
}
