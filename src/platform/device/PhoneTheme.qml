pragma Singleton
import QtQuick

// The phone's own sheets are light, so that they are not taken for the app's dialogs.
QtObject {
    readonly property color surface: "#F5F7FB"
    readonly property color text: "#1A1F28"
    readonly property color textSecondary: "#434B59"
    readonly property color textMuted: "#5E6675"
    readonly property color accent: "#1565C8"
    readonly property color tonal: "#DEE9FA"
    readonly property color tonalPressed: "#C3D7F5"
}
