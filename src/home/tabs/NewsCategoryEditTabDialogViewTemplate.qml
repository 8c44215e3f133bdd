import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

NewsCategoryEditTabDialogView {
    id: view

    helpButton: help
    inputField: form.field
    decideButton: bar.button
    countSelectNumText: bar.countLabel
    deleteButton: remove
    editTagsButton: editTags
    searchWord: word
    tagList: tags
    tagBase: TagRow {}

    DialogPage {
        titleKey: "NewsCategoryDialog-HeadlineLabel-TabEdit"
        actions: HelpIconButton { id: help }
        aboveFooter: TabSubmitBar {
            id: bar
            textKey: "NewsCategoryDialog-DecideButtonLabel-TabEdit"
            showsCount: !view.isSearchWordTab
        }

        ScrollStack {
            padding: 0
            spacing: 0

            TabNameForm {
                id: form
                bodyKey: view.isSearchWordTab ? "HomeSearchTermCautionAddWord" : "NewsCategoryDialog-BodyLabel-TabEdit"
            }
            SectionHeading {
                inset: Theme.margin
                textKey: view.isSearchWordTab ? "NewsCategoryDialog-TabSearchWord" : "NewsCategoryDialog-TabTags"
            }
            Stack { id: tags; spacing: 0 }
            Stack {
                padding: Theme.margin
                topPadding: view.isSearchWordTab ? Theme.gapTiny : Theme.margin

                Card {
                    visible: view.isSearchWordTab

                    BodyText { id: word }
                }
                Notice { visible: view.isSearchWordTab; textKey: "HomeSearchCaution" }
                OutlineButton {
                    id: editTags
                    visible: !view.isSearchWordTab
                    icon: "tag"
                    textKey: "NewsCategoryDialog-EditTagsButtonLabel-TabEdit"
                }
                TextButton {
                    id: remove
                    height: Theme.controlHeight
                    icon: "delete_outline"
                    textColor: Theme.dangerText
                    textKey: "NewsCategoryDialog-DeleteButtonLabel-TabDelete"
                }
            }
        }
    }
}
