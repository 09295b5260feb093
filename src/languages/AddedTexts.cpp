/*
 * Holds the program's own texts in four languages and looks them up by their English wording. The
 * table is constant and is built from string literals, so nothing has to be loaded first and the
 * views into it stay valid for the whole run. FindAddedText searches for the row and lets
 * InLanguage pick the column; AddedTextIn wraps it and falls back to the English text it was
 * given. Rows are filled by position as English, German, Simplified Chinese, Traditional Chinese,
 * so two swapped columns would still compile and show the wrong language.
 */
#include "languages/AddedTexts.h"

#include <algorithm>
#include <array>

namespace vornex {
namespace {

// German addresses the user formally; Simplified Chinese is written as on the
// mainland, Traditional Chinese as in Taiwan (滑鼠, 設定檔, 巨集).
constexpr AddedText kTexts[] = {
    // The main window's frame.
    {"Wireless Trackball Mouse", "Kabellose Trackball-Maus", "无线轨迹球鼠标", "無線軌跡球滑鼠"},
    {"Version", "Version", "版本", "版本"},
    {"Website", "Website", "官方网站", "官方網站"},
    {"Software version", "Softwareversion", "软件版本", "軟體版本"},
    {"Firmware version", "Firmwareversion", "固件版本", "韌體版本"},
    {"Battery", "Akku", "电池", "電池"},
    {"Minimise", "Minimieren", "最小化", "最小化"},
    {"Close", "Schließen", "关闭", "關閉"},
    {"Profile %1", "Profil %1", "配置文件 %1", "設定檔 %1"},
    {"Reset", "Zurücksetzen", "重置", "重設"},
    {"Create", "Erstellen", "新建", "新增"},
    {"Edit", "Bearbeiten", "编辑", "編輯"},
    {"Load", "Laden", "载入", "載入"},
    {"Save", "Speichern", "保存", "儲存"},
    {"OK", "OK", "确定", "確定"},
    {"Apply", "Übernehmen", "应用", "套用"},
    {"Cancel", "Abbrechen", "取消", "取消"},
    {"Buttons", "Tasten", "按键", "按鍵"},
    {"Sensitivity", "Empfindlichkeit", "灵敏度", "靈敏度"},
    {"Macro", "Makro", "宏", "巨集"},
    {"Mode Settings", "Beleuchtung", "灯光设置", "燈光設定"},
    {"Help", "Hilfe", "帮助", "說明"},
    // Buttons page.
    {"Button functions", "Tastenfunktionen", "按键功能", "按鍵功能"},
    {"Mouse button %1", "Maustaste %1", "鼠标按键 %1", "滑鼠按鍵 %1"},
    {"Click a button's name, here or in the list, to give it another function. The mouse "
     "learns it when you press OK or Apply.",
     "Klicken Sie auf den Namen einer Taste, hier oder in der Liste, um ihr eine andere "
     "Funktion zu geben. Die Maus übernimmt sie, sobald Sie OK oder Übernehmen drücken.",
     "单击按键名称（此处或列表中）可为其指定其他功能。按下“确定”或“应用”后，鼠标即采用新功能。",
     "按一下按鍵名稱（此處或清單中）即可為其指定其他功能。按下「確定」或「套用」後，滑鼠即會採用新"
     "功能。"},
    // Sensitivity page.
    {"DPI levels", "DPI-Stufen", "DPI 档位", "DPI 段數"},
    {"On", "An", "启用", "啟用"},
    {"In use", "Aktiv", "当前", "目前"},
    {"Level %1", "Stufe %1", "档位 %1", "第 %1 段"},
    {"Level %1 on", "Stufe %1 an", "启用档位 %1", "啟用第 %1 段"},
    {"Level %1 DPI", "Stufe %1 DPI", "档位 %1 DPI", "第 %1 段 DPI"},
    {"Level %1 DPI setting", "DPI-Wert von Stufe %1", "档位 %1 的 DPI 值", "第 %1 段的 DPI 值"},
    {"Ticks are kept with the profile; the mouse does not use them.",
     "Die Häkchen werden im Profil gespeichert; die Maus verwendet sie nicht.",
     "勾选状态随配置文件保存，鼠标不会使用。", "勾選狀態隨設定檔儲存，滑鼠不會使用。"},
    {"Report rate", "Abfragerate", "回报率", "回報率"},
    {"%1 Hz", "%1 Hz", "%1 Hz", "%1 Hz"},
    {"Report rate %1 Hz", "Abfragerate %1 Hz", "回报率 %1 Hz", "回報率 %1 Hz"},
    {"Pointer", "Zeiger", "指针", "指標"},
    {"Enhance pointer precision", "Zeigerbeschleunigung verbessern", "提高指针精确度",
     "增強指標準確度"},
    {"Pointer speed", "Zeigergeschwindigkeit", "指针速度", "指標速度"},
    {"Double-click speed", "Doppelklickgeschwindigkeit", "双击速度", "按兩下速度"},
    {"Wheel: lines per notch", "Mausrad: Zeilen pro Raste", "滚轮：每格滚动行数",
     "滾輪：每格捲動行數"},
    {"Slow", "Langsam", "慢", "慢"},
    {"Fast", "Schnell", "快", "快"},
    {"Lines", "Zeilenweise", "逐行", "逐行"},
    {"One page", "Seitenweise", "一次一页", "一次一頁"},
    {"Wheel scrolls lines", "Mausrad blättert zeilenweise", "滚轮逐行滚动", "滾輪逐行捲動"},
    {"Wheel scrolls one page", "Mausrad blättert seitenweise", "滚轮一次滚动一页",
     "滾輪一次捲動一頁"},
    {"Greyed: this desktop has no such setting. The values stay in the profile.",
     "Ausgegraut: Diese Arbeitsumgebung hat keine solche Einstellung. Die Werte bleiben im "
     "Profil.",
     "灰色：此桌面没有该设置，数值仍保存在配置文件中。",
     "灰色：此桌面沒有該設定，數值仍保留在設定檔中。"},
    // Lighting page.
    {"Pick a level, then its colour. The level in use lights the mouse.",
     "Wählen Sie eine Stufe und dann ihre Farbe. Die Maus leuchtet in der Farbe der aktiven "
     "Stufe.",
     "先选择档位，再选择其颜色。鼠标以当前档位的颜色发光。",
     "先選擇段數，再選擇其色彩。滑鼠會以目前段數的色彩發光。"},
    {"Level %1 colour", "Farbe von Stufe %1", "档位 %1 的颜色", "第 %1 段的色彩"},
    {"Standard", "Standard", "标准", "標準"},
    {"Custom", "Eigene", "自定义", "自訂"},
    {"My colours", "Eigene Farben", "自定义颜色", "自訂色彩"},
    {"My colour %1", "Eigene Farbe %1", "自定义颜色 %1", "自訂色彩 %1"},
    {"Add to my colours", "Zu eigenen Farben hinzufügen", "添加到自定义颜色", "加入自訂色彩"},
    {"Colour picker", "Farbwähler", "取色器", "色彩選擇器"},
    {"Colour: hue and saturation", "Farbe: Farbton und Sättigung", "颜色：色调和饱和度",
     "色彩：色調與飽和度"},
    {"Colour: brightness", "Farbe: Helligkeit", "颜色：亮度", "色彩：亮度"},
    {"Red, green, blue", "Rot, Grün, Blau", "红、绿、蓝", "紅、綠、藍"},
    {"R", "R", "R", "R"},
    {"G", "G", "G", "G"},
    {"B", "B", "B", "B"},
    {"%1, colour %2", "%1, Farbe %2", "%1，颜色 %2", "%1，色彩 %2"},
    {"Black", "Schwarz", "黑色", "黑色"},
    {"White", "Weiß", "白色", "白色"},
    {"Grey", "Grau", "灰色", "灰色"},
    {"Red", "Rot", "红色", "紅色"},
    {"Orange", "Orange", "橙色", "橙色"},
    {"Yellow", "Gelb", "黄色", "黃色"},
    {"Green", "Grün", "绿色", "綠色"},
    {"Cyan", "Cyan", "青色", "青色"},
    {"Blue", "Blau", "蓝色", "藍色"},
    {"Purple", "Lila", "紫色", "紫色"},
    {"Pink", "Rosa", "粉色", "粉紅色"},
    {"Dark red", "Dunkelrot", "深红色", "深紅色"},
    {"Dark orange", "Dunkelorange", "深橙色", "深橙色"},
    {"Dark yellow", "Dunkelgelb", "深黄色", "深黃色"},
    {"Dark green", "Dunkelgrün", "深绿色", "深綠色"},
    {"Dark cyan", "Dunkelcyan", "深青色", "深青色"},
    {"Dark blue", "Dunkelblau", "深蓝色", "深藍色"},
    {"Dark purple", "Dunkellila", "深紫色", "深紫色"},
    {"Dark pink", "Dunkelrosa", "深粉色", "深粉紅色"},
    {"Light red", "Hellrot", "浅红色", "淺紅色"},
    {"Light orange", "Hellorange", "浅橙色", "淺橙色"},
    {"Light yellow", "Hellgelb", "浅黄色", "淺黃色"},
    {"Light green", "Hellgrün", "浅绿色", "淺綠色"},
    {"Light cyan", "Hellcyan", "浅青色", "淺青色"},
    {"Light blue", "Hellblau", "浅蓝色", "淺藍色"},
    {"Light purple", "Helllila", "浅紫色", "淺紫色"},
    {"Light pink", "Hellrosa", "浅粉色", "淺粉紅色"},
    // Macro page and macro manager.
    {"Macro name", "Makroname", "宏名称", "巨集名稱"},
    {"New", "Neu", "新建", "新增"},
    {"Delete", "Löschen", "删除", "刪除"},
    {"Key sequence", "Tastenfolge", "按键序列", "按鍵序列"},
    {"right-click a row to edit", "Rechtsklick: bearbeiten", "右键单击某行可编辑",
     "在某列按右鍵即可編輯"},
    {"Delays", "Pausen", "延迟", "延遲"},
    {"Use delays", "Pausen verwenden", "使用延迟", "使用延遲"},
    {"Recorded delays", "Aufgenommene Pausen", "录制的延迟", "錄製的延遲"},
    {"No delays", "Keine Pausen", "无延迟", "無延遲"},
    {"Fixed delay", "Feste Pause", "固定延迟", "固定延遲"},
    {"Fixed delay in ms", "Feste Pause in ms", "固定延迟（毫秒）", "固定延遲（毫秒）"},
    {"ms", "ms", "毫秒", "毫秒"},
    {"Repeat", "Wiederholen", "重复", "重複"},
    {"Repeat times", "Anzahl der Wiederholungen", "重复次数", "重複次數"},
    {"times", "mal", "次", "次"},
    {"The set number of times", "So oft wie eingestellt", "按设定的次数", "依設定的次數"},
    {"Until the button is pressed again", "Bis die Taste erneut gedrückt wird",
     "直到再次按下该按键", "直到再次按下該按鍵"},
    {"Until the button is released", "Bis die Taste losgelassen wird", "直到松开该按键",
     "直到放開該按鍵"},
    {"Record", "Aufnehmen", "录制", "錄製"},
    {"Stop", "Stopp", "停止", "停止"},
    {"Import", "Importieren", "导入", "匯入"},
    {"Export", "Exportieren", "导出", "匯出"},
    {"Revert", "Verwerfen", "还原", "還原"},
    {"Macro manager", "Makroverwaltung", "宏管理器", "巨集管理員"},
    {"%1 key down", "Taste %1 gedrückt", "%1 键按下", "%1 鍵按下"},
    {"%1 key up", "Taste %1 losgelassen", "%1 键松开", "%1 鍵放開"},
    {"%1 button down", "Maustaste %1 gedrückt", "鼠标按键 %1 按下", "滑鼠按鍵 %1 按下"},
    {"%1 button up", "Maustaste %1 losgelassen", "鼠标按键 %1 松开", "滑鼠按鍵 %1 放開"},
    {"Macros", "Makros", "宏列表", "巨集清單"},
    // Help page and its pictures.
    {"The seven buttons", "Die sieben Tasten", "七个按键", "七個按鍵"},
    {"Left button", "Linke Taste", "左键", "左鍵"},
    {"Right button", "Rechte Taste", "右键", "右鍵"},
    {"Wheel click", "Radklick", "滚轮按下", "滾輪按下"},
    {"Back", "Zurück", "后退", "上一頁"},
    {"Forward", "Vorwärts", "前进", "下一頁"},
    {"DPI down", "DPI senken", "降低 DPI", "降低 DPI"},
    {"DPI up", "DPI erhöhen", "提高 DPI", "提高 DPI"},
    {"About", "Info", "关于", "關於"},
    {"The firmware version shows while the mouse is connected.",
     "Die Firmwareversion wird angezeigt, solange die Maus verbunden ist.",
     "鼠标连接时显示固件版本。", "滑鼠連線時會顯示韌體版本。"},
    {"Online support", "Online-Support", "在线支持", "線上支援"},
    {"VORNEX online", "VORNEX online", "VORNEX 在线", "VORNEX 線上"},
    {"Drivers, manuals and support", "Treiber, Handbücher und Support",
     "驱动程序、说明书和技术支持", "驅動程式、說明書與技術支援"},
    {"Changes reach the mouse when you press OK or Apply.",
     "Änderungen gelangen erst mit OK oder Übernehmen in die Maus.",
     "按下“确定”或“应用”后，更改才会写入鼠标。", "按下「確定」或「套用」後，變更才會寫入滑鼠。"},
    // Message boxes.
    {"Reset profile", "Profil zurücksetzen", "重置配置文件", "重設設定檔"},
    {"The selected profile goes back to its factory settings and is written into the mouse.",
     "Das ausgewählte Profil wird auf die Werkseinstellungen zurückgesetzt und in die Maus "
     "geschrieben.",
     "所选配置文件将恢复为出厂设置，并写入鼠标。", "所選設定檔將還原為出廠設定，並寫入滑鼠。"},
    {"Left click needed", "Linksklick erforderlich", "需要保留左键", "必須保留左鍵"},
    {"A profile needs one button that clicks left. Give another button the left click first.",
     "Ein Profil braucht eine Taste mit Linksklick. Weisen Sie den Linksklick zuerst einer "
     "anderen Taste zu.",
     "配置文件中必须有一个按键执行左键单击。请先将左键单击指定给另一个按键。",
     "設定檔中必須有一個按鍵執行左鍵按一下。請先將左鍵按一下指定給另一個按鍵。"},
    {"No macro selected", "Kein Makro ausgewählt", "未选择宏", "未選取巨集"},
    {"Create a macro with New, or choose one, before you start recording.",
     "Legen Sie mit „Neu“ ein Makro an oder wählen Sie eines aus, bevor Sie die Aufnahme "
     "starten.",
     "开始录制前，请单击“新建”创建宏，或选择一个宏。",
     "開始錄製前，請按「新增」建立巨集，或選取一個巨集。"},
    {"Delete macro", "Makro löschen", "删除宏", "刪除巨集"},
    {"The selected macro is removed from the macro library.",
     "Das ausgewählte Makro wird aus der Makrobibliothek entfernt.", "所选宏将从宏库中删除。",
     "所選巨集將從巨集庫中刪除。"},
    {"VORNEX Wireless Trackball Mouse", "VORNEX Kabellose Trackball-Maus", "VORNEX 无线轨迹球鼠标",
     "VORNEX 無線軌跡球滑鼠"},
    {"%1 is running: its window opens when the mouse's receiver is plugged in.",
     "%1 läuft: Sein Fenster öffnet sich, sobald der Empfänger der Maus eingesteckt wird.",
     "%1 正在运行：插入鼠标的接收器后，其窗口将会打开。",
     "%1 正在執行：插入滑鼠的接收器後，其視窗將會開啟。"},
    {"The utility is running. Its window opens when the mouse's receiver is plugged in.",
     "Die Anwendung läuft. Ihr Fenster öffnet sich, sobald der Empfänger der Maus eingesteckt "
     "wird.",
     "本程序正在运行。插入鼠标的接收器后，其窗口将会打开。",
     "本程式正在執行。插入滑鼠的接收器後，其視窗將會開啟。"},
    // Profile editor and the assignment dialogs.
    {"Profile", "Profil", "配置文件", "設定檔"},
    {"Name", "Name", "名称", "名稱"},
    {"Profile name", "Profilname", "配置文件名称", "設定檔名稱"},
    {"Game program", "Spielprogramm", "游戏程序", "遊戲程式"},
    {"Browse", "Durchsuchen", "浏览", "瀏覽"},
    {"Hot key", "Tastenkombination", "组合键", "組合鍵"},
    {"Modifier keys", "Zusatztasten", "修饰键", "輔助鍵"},
    {"Key", "Taste", "按键", "按鍵"},
    {"Click the box, then press the key.",
     "Klicken Sie in das Feld und drücken Sie dann die Taste.", "单击此框，然后按下按键。",
     "按一下此方塊，再按下按鍵。"},
    {"Ctrl", "Strg", "Ctrl", "Ctrl"},
    {"Shift", "Umschalt", "Shift", "Shift"},
    {"Alt", "Alt", "Alt", "Alt"},
    {"Win", "Win", "Win", "Win"},
    {"No modifier", "Keine Zusatztaste", "无修饰键", "無輔助鍵"},
    {"Fire button: click", "Dauerfeuer: Klick", "连发：鼠标单击", "連發：滑鼠按一下"},
    {"Fire button: key", "Dauerfeuer: Taste", "连发：键盘按键", "連發：鍵盤按鍵"},
    {"Button", "Maustaste", "鼠标按键", "滑鼠按鍵"},
    {"Speed", "Tempo", "速度", "速度"},
    {"Times", "Anzahl", "次数", "次數"},
    {"0 repeats while the button is held", "0 = wiederholen, solange die Taste gedrückt ist",
     "0 表示按住按键时持续重复", "0 表示按住按鍵時持續重複"},
    {"Play a macro", "Makro abspielen", "播放宏", "播放巨集"},
    // Tray, notices and messages of the program.
    {"Start at logon", "Bei Anmeldung starten", "登录时启动", "登入時啟動"},
    {"Game profiles", "Spielprofile", "游戏配置文件", "遊戲設定檔"},
    {"Mouse battery low: %1 %", "Mausakku schwach: %1 %", "鼠标电量低：%1%", "滑鼠電量低：%1%"},
    {"%1 keeps running: this desktop shows no tray icon for it. To open its window again, start "
     "it again from the applications menu.",
     "%1 läuft weiter: Diese Arbeitsumgebung zeigt kein Symbol dafür im Infobereich. Um das "
     "Fenster wieder zu öffnen, starten Sie es erneut aus dem Anwendungsmenü.",
     "%1 仍在运行：此桌面不显示它的托盘图标。要再次打开其窗口，请从应用程序菜单重新启动它。",
     "%1 仍在執行：此桌面不會顯示它的系統匣圖示。若要再次開啟其視窗，請從應用程式選單重新啟動它。"},
    {"The profiles could not be saved: %1", "Die Profile konnten nicht gespeichert werden: %1",
     "无法保存配置文件：%1", "無法儲存設定檔：%1"},
    {"The game profiles setting could not be saved: %1",
     "Die Einstellung der Spielprofile konnte nicht gespeichert werden: %1",
     "无法保存游戏配置文件设置：%1", "無法儲存遊戲設定檔設定：%1"},
};

// Returns a reference to the row's own member, not to a temporary, so it is valid as long as the
// row is. With rows from kTexts that is the whole run. For the row "Save", German gives
// "Speichern" and Simplified Chinese gives "保存".
const std::string_view& InLanguage(const AddedText& text, Language language) {
    switch (language) {
        case Language::German:
            return text.german;
        case Language::SimplifiedChinese:
            return text.simplifiedChinese;
        case Language::TraditionalChinese:
            return text.traditionalChinese;
        // English leaves the switch and shares the return below it with values outside the
        // enumeration. Because there is no default label, a compiler that checks switches over
        // enumerations can point out a newly added language that has no case here; with a default
        // it would silently show English.
        case Language::English:
            break;
    }
    // Needed even though each listed language is handled: an enumeration variable can hold a value
    // with no name, and without this return the function would then run off its end, which is
    // undefined behaviour.
    return text.english;
}

}  // namespace

// Gives a view of the table itself, without a copy, in the order the rows are written. Callers can
// keep the span and the texts in it, but cannot change them. A row added to kTexts shows up here
// and in the lookups with no other change, since the size comes from the array.
std::span<const AddedText> AddedTexts() {
    return kTexts;
}

// The key is the English template with its placeholders still in it, not the finished sentence.
// "Level %1" in German gives "Stufe %1", and the caller then puts in the number; "Level 3" matches
// no row and gives nullopt. Placeholders may stand elsewhere in a translation, as in "%1 key down"
// and "Taste %1 gedrückt", so callers have to fill them by number and not by position. The result
// is a view into the table and does not depend on the lifetime of the argument.
std::optional<std::string_view> FindAddedText(Language language, std::string_view english) {
    // The comparison is exact, byte by byte, so case, spaces and punctuation count: "times" finds
    // "mal" while "Times" finds "Anzahl". Long texts are written as several adjacent literals that
    // the compiler joins, so their key is the whole sentence without line breaks. The search takes
    // the first match, so a second row with the same English text would never be reached. Only the
    // English column can serve as the key: "Create" and "New" share one Simplified Chinese text,
    // "新建".
    const auto* found =
        std::find_if(std::begin(kTexts), std::end(kTexts),
                     [english](const AddedText& t) { return t.english == english; });
    // The end pointer is no row, so this test must come before the dereference below. It also lets
    // a caller tell an unknown text from one whose translation happens to equal the English, such
    // as "OK" or "%1 Hz" in German.
    if (found == std::end(kTexts)) return std::nullopt;
    // The reference is copied into the optional as a view, that is, a pointer and a length; the
    // characters stay in the table.
    return InLanguage(*found, language);
}

// Suits callers that must show something in any case: an unknown text comes back unchanged instead
// of as an error. A changed English wording on the caller's side, without the same change in the
// table, therefore shows up as untranslated text. Callers that need to notice this should use
// FindAddedText.
std::string_view AddedTextIn(Language language, std::string_view english) {
    // The fallback is the caller's own view, so for an unknown text the result lives only as long
    // as the characters passed in, while a found text lives in the table. Keep the argument alive
    // as long as the result, or pass a literal. The fallback applies to missing rows only: an
    // empty column would count as found and give an empty text.
    return FindAddedText(language, english).value_or(english);
}

}  // namespace vornex
