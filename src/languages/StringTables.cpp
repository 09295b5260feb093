/*
 * Holds the interface texts as four tables compiled into the program and hands out the one that
 * belongs to a language. The tables are parallel: a caller picks one through StringTableOf and
 * subscripts it with a fixed index, so index 73 gives "Delete", "Löschen", "删除" or "刪除". Position
 * alone sets the index, the trailing numbers being only comments, so an entry inserted or dropped
 * in one table shifts everything after it. The array type allows 78 entries: a 79th does not
 * compile, but a shorter table does and ends in empty views, which loses the font name at 77.
 */
#include "languages/StringTables.h"

namespace vornex {
namespace {

// Index 3 is appended to a fire-click button name ("LB" + " Click"), hence its leading blank.
constexpr StringTable kEnglish = {
    "LB",                                                     // 0
    "RB",                                                     // 1
    "MB",                                                     // 2
    " Click",                                                 // 3
    "Fire Key",                                               // 4
    "Control panel",                                          // 5
    "Exit",                                                   // 6
    "Macro",                                                  // 7
    "Multimedia",                                             // 8
    "DPI",                                                    // 9
    "Report rate",                                            // 10
    "Edit",                                                   // 11
    "Windows",                                                // 12
    "Left Click",                                             // 13
    "Right Click",                                            // 14
    "Middle button",                                          // 15
    "Double Click",                                           // 16
    "Keyboard keys",                                          // 17
    "Mouse click",                                            // 18
    "Hot key",                                                // 19
    "Back",                                                   // 20
    "Forward",                                                // 21
    "Media player",                                           // 22
    "Prev Track",                                             // 23
    "Next Track",                                             // 24
    "Play / pause",                                           // 25
    "Stop",                                                   // 26
    "Mute",                                                   // 27
    "Volume+",                                                // 28
    "Volume-",                                                // 29
    "DPI Switch",                                             // 30
    "DPI+",                                                   // 31
    "DPI-",                                                   // 32
    "Report rate cycle",                                      // 33
    "Report rate+",                                           // 34
    "Report rate-",                                           // 35
    "Copy",                                                   // 36
    "Cut",                                                    // 37
    "New",                                                    // 38
    "Open",                                                   // 39
    "Paste",                                                  // 40
    "Print",                                                  // 41
    "Redo",                                                   // 42
    "Save",                                                   // 43
    "Select All",                                             // 44
    "Undo",                                                   // 45
    "My computer",                                            // 46
    "WWW Home",                                               // 47
    "Close windows",                                          // 48
    "Search",                                                 // 49
    "Maximized",                                              // 50
    "Minimized",                                              // 51
    "Show Desktop",                                           // 52
    "Run",                                                    // 53
    "Macro Manager",                                          // 54
    "Select",                                                 // 55
    "Disable",                                                // 56
    "WIN",                                                    // 57
    "Mail",                                                   // 58
    "WWW Search",                                             // 59
    "File",                                                   // 60
    "Warning!",                                               // 61
    "Delay",                                                  // 62
    "Number of times",                                        // 63
    "Delay (0~255)",                                          // 64
    "The number of times (0~255,0 said button release end)",  // 65
    "Repeated a specified number of times",                   // 66
    "Repeat until the button is pressed again",               // 67
    "Repeat until the button release",                        // 68
    "To start recording",                                     // 69
    "Stop recorder",                                          // 70
    "The delay time between the recording button",            // 71
    "New",                                                    // 72
    "Delete",                                                 // 73
    "Repeat Delay Time",                                      // 74
    "Delete Macro?",                                          // 75
    "Rename",                                                 // 76
    "Arial",                                                  // 77
};

// Entry 3 is written as two adjacent literals that the compiler joins into one, so the missing
// comma between them is essential; a comma there would shift all later texts by one. Its first two
// bytes are the UTF-8 form of a no-break space, followed by an ordinary space, so "LB" plus this
// entry shows two blanks before "Klicken". Umlauts and ß take two bytes each: "Löschen" has 7
// letters but a size() of 8. Hyphens and blanks at the end of an entry, as at 12, 22 and 71,
// belong to the text and reach the caller unchanged.
constexpr StringTable kGerman = {
    "LB",  // 0
    "RB",  // 1
    "MB",  // 2
    "\xC2\xA0"
    " Klicken",                                                  // 3
    "Feuer-Schlüssel",                                           // 4
    "Schalttafel",                                               // 5
    "Ausgang",                                                   // 6
    "Makro",                                                     // 7
    "Multimedia",                                                // 8
    "DPI",                                                       // 9
    "Bericht Rate",                                              // 10
    "Bearbeiten",                                                // 11
    "Windows-",                                                  // 12
    "Klicken",                                                   // 13
    "Rechtsklick",                                               // 14
    "Mittlerer Knopf",                                           // 15
    "Doppelklick",                                               // 16
    "Die Tasten der Tastatur",                                   // 17
    "Mausklick",                                                 // 18
    "Combo Key",                                                 // 19
    "Rückwärts",                                                 // 20
    "Vorwärts",                                                  // 21
    "Media-Player-",                                             // 22
    "Vorheriger Track",                                          // 23
    "Nächster Titel",                                            // 24
    "Spiel Pause",                                               // 25
    "Halt",                                                      // 26
    "Stumm",                                                     // 27
    "Volume +",                                                  // 28
    "Volume -",                                                  // 29
    "DPI-Zyklus",                                                // 30
    "DPI +",                                                     // 31
    "DPI -",                                                     // 32
    "Bericht Rate Zyklus",                                       // 33
    "Bericht Rate +",                                            // 34
    "Bericht on- line!",                                         // 35
    "Kopieren",                                                  // 36
    "Schneiden",                                                 // 37
    "Neu",                                                       // 38
    "Öffnen",                                                    // 39
    "Paste",                                                     // 40
    "Drucken",                                                   // 41
    "Redo",                                                      // 42
    "sparen",                                                    // 43
    "Alles auswählen",                                           // 44
    "Rückgängig machen",                                         // 45
    "Mein Computer",                                             // 46
    "ZUHAUSE",                                                   // 47
    "Fenster schließen",                                         // 48
    "Suche",                                                     // 49
    "maximierte",                                                // 50
    "Minimierte",                                                // 51
    "Desktop anzeigen",                                          // 52
    "Lauf",                                                      // 53
    "Makro Manager",                                             // 54
    "Wählen",                                                    // 55
    "Deaktivieren",                                              // 56
    "WIN",                                                       // 57
    "Post",                                                      // 58
    "WWW suchen",                                                // 59
    "Datei",                                                     // 60
    "Warnung!",                                                  // 61
    "Verzögern",                                                 // 62
    "Anzahl",                                                    // 63
    "Delay (0 ~ 255)",                                           // 64
    "Die Anzahl der Zeiten (0 ~ 255,0 der Knopf Release Ende)",  // 65
    "eine festgelegte Anzahl von Malen wiederholt",              // 66
    "Wiederholen, bis die Taste erneut gedrückt wird",           // 67
    "Wiederholen, bis die Taste losgelassen wird",               // 68
    "Zum Starten der Aufnahme",                                  // 69
    "Stop-Recorder",                                             // 70
    "Die Verzögerungszeit zwischen der Aufnahmetaste ",          // 71
    "Neu",                                                       // 72
    "Löschen",                                                   // 73
    "Wiederholen Sie Delay Time",                                // 74
    "Makro löschen?",                                            // 75
    "Umbenennen",                                                // 76
    "Arial",                                                     // 77
};

// Entry 3 has no leading blank here, because Chinese is written without spaces between words:
// entries 0 and 3 join to "左键点击". Each Chinese character takes three bytes in UTF-8, so "左键" has a
// size() of 6, and a text cut at an arbitrary byte can end in half a character. Some punctuation
// is full-width, as in 61 and 64, and also takes three bytes. Entries 0 and 13, 1 and 14, and 38
// and 72 read the same, so a text can't be turned back into its index by searching the table; keep
// the index itself.
constexpr StringTable kSimplifiedChinese = {
    "左键",                             // 0
    "右键",                             // 1
    "中键",                             // 2
    "点击",                             // 3
    "火力键",                           // 4
    "控制面板",                         // 5
    "离开",                             // 6
    "宏",                               // 7
    "多媒体",                           // 8
    "DPI切换",                          // 9
    "传输速率切换",                     // 10
    "快捷键",                           // 11
    "Windows",                          // 12
    "左键",                             // 13
    "右键",                             // 14
    "滚轮选择",                         // 15
    "双击",                             // 16
    "单键",                             // 17
    "鼠标点击",                         // 18
    "组合键",                           // 19
    "后退方向键",                       // 20
    "前进方向键",                       // 21
    "打开播放器",                       // 22
    "上一首",                           // 23
    "下一首",                           // 24
    "播放/暂停",                        // 25
    "停止",                             // 26
    "静音",                             // 27
    "音量+",                            // 28
    "音量-",                            // 29
    "DPI循环",                          // 30
    "DPI+",                             // 31
    "DPI-",                             // 32
    "传输率循环",                       // 33
    "传输率+",                          // 34
    "传输率-",                          // 35
    "复制",                             // 36
    "剪切",                             // 37
    "新增",                             // 38
    "开启",                             // 39
    "贴上",                             // 40
    "列印",                             // 41
    "重复",                             // 42
    "储存",                             // 43
    "全选",                             // 44
    "复原",                             // 45
    "我的电脑",                         // 46
    "浏览器主画面",                     // 47
    "开闭视图",                         // 48
    "搜寻",                             // 49
    "最大化",                           // 50
    "最小化",                           // 51
    "显示桌面",                         // 52
    "执行",                             // 53
    "宏管理器",                         // 54
    "选择宏",                           // 55
    "禁用按键",                         // 56
    "WIN",                              // 57
    "邮件",                             // 58
    "网页搜寻",                         // 59
    "文件",                             // 60
    "警告！",                           // 61
    "延迟",                             // 62
    "次数",                             // 63
    "延迟（0~255）",                    // 64
    "次数（0~255,0表示按键放开结束）",  // 65
    "重复指定次数",                     // 66
    "重复到该按键再次按下",             // 67
    "重复到该按键放开",                 // 68
    "开始录制",                         // 69
    "停止录制",                         // 70
    "录制按键间的延迟时间",             // 71
    "新增",                             // 72
    "删除",                             // 73
    "重复延迟时间",                     // 74
    "确定删除该巨集?",                  // 75
    "更名",                             // 76
    "宋体",                             // 77
};

// This table has its own wording and is not a character-by-character conversion of the simplified
// one: 7 is "巨集" against "宏", 37 is "剪下" against "剪切", and 60 is "檔案" against "文件". A changed text
// therefore has to be worded separately in both. Spacing and punctuation differ as well, with a
// blank after "DPI" in 9 and 30 and half-width parentheses in 64 and 65. The font name in 77 is
// itself UTF-8 text, 5 characters in 15 bytes, so it needs the same decoding as the other entries
// before it is used to look up a font.
constexpr StringTable kTraditionalChinese = {
    "左鍵",                               // 0
    "右鍵",                               // 1
    "中鍵",                               // 2
    "點擊",                               // 3
    "火力鍵",                             // 4
    "控制面板",                           // 5
    "離開",                               // 6
    "巨集",                               // 7
    "多媒體",                             // 8
    "DPI 切換",                           // 9
    "傳輸速率切換",                       // 10
    "快捷鍵",                             // 11
    "Windows",                            // 12
    "左鍵",                               // 13
    "右鍵",                               // 14
    "滾輪選擇",                           // 15
    "雙擊",                               // 16
    "單鍵",                               // 17
    "滑鼠點擊",                           // 18
    "組合鍵",                             // 19
    "後退方向鍵",                         // 20
    "前進方向鍵",                         // 21
    "打開播放器",                         // 22
    "上一首",                             // 23
    "下一首",                             // 24
    "播放/暫停",                          // 25
    "停止",                               // 26
    "靜音",                               // 27
    "音量+",                              // 28
    "音量-",                              // 29
    "DPI 循環",                           // 30
    "DPI+",                               // 31
    "DPI-",                               // 32
    "傳輸率循環",                         // 33
    "傳輸率+",                            // 34
    "傳輸率-",                            // 35
    "複製",                               // 36
    "剪下",                               // 37
    "新增",                               // 38
    "開啟",                               // 39
    "貼上",                               // 40
    "列印",                               // 41
    "重複",                               // 42
    "儲存",                               // 43
    "全選",                               // 44
    "復原",                               // 45
    "我的電腦",                           // 46
    "瀏覽器主畫面",                       // 47
    "關閉視窗",                           // 48
    "搜尋",                               // 49
    "最大化",                             // 50
    "最小化",                             // 51
    "顯示桌面",                           // 52
    "執行",                               // 53
    "巨集管理器",                         // 54
    "選擇巨集",                           // 55
    "禁用按鍵",                           // 56
    "WIN",                                // 57
    "郵件",                               // 58
    "網頁搜尋",                           // 59
    "檔案",                               // 60
    "警告!",                              // 61
    "延遲",                               // 62
    "次數",                               // 63
    "延遲(0 ~ 255)",                      // 64
    "次數(0 ~ 255, 0 表示按鍵放開結束)",  // 65
    "重複指定次數",                       // 66
    "重複到該按鍵再次按下",               // 67
    "重複到該按鍵放開",                   // 68
    "開始錄製",                           // 69
    "停止錄製",                           // 70
    "錄製按鍵間的延遲時間",               // 71
    "新增",                               // 72
    "刪除",                               // 73
    "重複延遲時間",                       // 74
    "確定刪除該巨集?",                    // 75
    "更名",                               // 76
    "微軟正黑體",                         // 77
};

}  // namespace

// Returns a reference to one of the constant tables above, so nothing is copied and the caller has
// nothing to free. The tables and the literals their views point to last as long as the program,
// so the reference, or a view taken from it, may be kept after the call. A language change does
// not alter a reference obtained earlier: the caller has to call again and fetch its texts anew.
// Subscripting with [] is not range checked, so indexes must stay within 0 to 77.
const StringTable& StringTableOf(Language language) {
    // Each language is chosen by its enumerator, not by its numeric value, so reordering the enum
    // does not change which table is returned. Leaving out a default label lets the compiler warn
    // when a new language has no case here.
    switch (language) {
        case Language::German:
            return kGerman;
        case Language::SimplifiedChinese:
            return kSimplifiedChinese;
        case Language::TraditionalChinese:
            return kTraditionalChinese;
        // English leaves the switch instead of returning here, so that it shares the one return at
        // the end with values outside the enumerators.
        case Language::English:
            break;
    }
    // Reached for English and for a number cast to Language that matches no enumerator, for
    // example 4. The function therefore has a table to refer to for any argument, and an unknown
    // language shows English texts rather than failing.
    return kEnglish;
}

}  // namespace vornex
