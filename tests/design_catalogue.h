// The eight puzzles as their design states them, written out here once so that the program is
// checked against them and never against its own texts and numbers.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace design {

inline constexpr int kStepColumns = 24;
inline constexpr int kPourButtons = 6;
inline const QString kCompletionMessage = QStringLiteral("Молодец! Ты справился с заданием!");
inline const QString kRestartCaption = QStringLiteral("Заново");
inline const QString kSolvedMark = QStringLiteral("+");

struct Vessel {
    QString rowHeader;
    int capacity;    // litres
    int topWhenFull; // the level bar's top, in client pixels, when the vessel is full
    int litresAfterRestart;
};

// The step-table row (1 = A) that must hold this text in the column just written.
struct GoalCell {
    int row;
    QString text;
};

struct Puzzle {
    QString form;        // the window's object name
    QString menuButton;  // the main-menu button that opens it
    QString markLabel;   // the main-menu label that shows it solved
    QString menuCaption; // that button's caption
    QString caption;     // the window's own
    // Memo1's lines, each with its trailing space where it has one.
    QStringList story;
    int pixelsPerLitre;
    QList<Vessel> vessels;    // A, B and, in three-vessel puzzles, C
    QStringList pourCaptions; // Button1 … Button6
    QList<GoalCell> goal;     // all cells at once
    int fewestPresses;        // of a shortest solution
};

// In the order of the main menu's button numbers.
inline const QList<Puzzle>& puzzles()
{
    // Vessel C's letter is the Cyrillic Es, written as its code point so that a Latin C cannot
    // pass for it.
    static const QStringList threeVessel = {"A->B",      "A->\u0421", "B->A",
                                            "B->\u0421", "\u0421->A", "\u0421->B"};
    static const QList<Puzzle> table = {
        {"Form2",
         "Button1",
         "Label2",
         "Винни-Пух и пчелы",
         "Винни-Пух и пчелы",
         {"Однажды Винни-Пух захотел полакомиться медом и пошел к пчелам в гости. По ",
          "дороге нарвал букет цветов, чтобы подарить труженицам пчелкам. Пчелки очень ",
          "обрадовались, увидев мишку с букетом цветов, и сказали: «У нас есть большая бочка ",
          "с медом. Мы дадим тебе меда, если ты сможешь с помощью двух сосудов ",
          "вместимостью 3 л и 5 л налить себе 4 л!» Винни-Пух долго думал, но все-таки смог ",
          "решить задачку. Как он это сделал? "},
         30,
         {{"3-литровый", 3, 208, 0}, {"5-литровый", 5, 150, 0}},
         {"A->B", "A->бочка", "B->A", "B->бочка", "бочка->A", "бочка->B"},
         {{2, "4"}},
         6},
        {"Form3",
         "Button2",
         "Label3",
         "Бэтмен и Человек-Паук",
         "Бэтмен и Человек-Паук",
         {"Бэтмен и Человек-Паук никак не могли определить, кто из них главный супергерой. Что ",
          "только они не делали: отжимались, бегали 100 метровку, подтягивались. Отправились они ",
          "к мудрецу. Мудрец сказал: «Самый главный супергерой \u2013 это не тот, кто сильнее, а "
          "тот, кто ",
          "сообразительнее! Вот, кто решит первым задачу, тот и будет самым-самым! Слушайте: ",
          "имеются два сосуда вместимостью 8 л и 5 л. Как с помощью этих сосудов налить из ",
          "источника 7 л живой воды?» Помогите вашему любимому герою решить эту задачу. "},
         18,
         {{"5-литровый", 5, 208, 0}, {"8-литровый", 8, 154, 0}},
         {"A->B", "A->источник", "B->A", "B->источник", "источник->A", "источник->B"},
         {{2, "7"}},
         8},
        {"Form4",
         "Button3",
         "Label4",
         "Простоквашино*",
         "Молоко из простоквашино",
         {"Дядя Федор собрался ехать к родителям в гости и ",
          "попросил у кота Матроскина 4 л простоквашинского ",
          "молока. А у Матроскина только 2 пустых бидона: ",
          "трехлитровый и пятилитровый. И восьмилитровое ",
          "ведро, наполненное молоком. Как Матроскину отлить ",
          "4 литра молока в 5-литровый бидон с помощью ", "имеющихся сосудов? "},
         25,
         {{"3-литровый", 3, 222, 0}, {"5-литровый", 5, 174, 0}, {"8-литровый", 8, 99, 8}},
         threeVessel,
         {{2, "4"}},
         6},
        {"Form5",
         "Button4",
         "Label5",
         "Том Сойер*",
         "Том Сойер",
         {"Тому Сойеру нужно покрасить забор. Он имеет 12 л ",
          "краски и хочет отлить из этого количества половину, ",
          "но у него нет сосуда вместимостью в 6 л. У него 2 ",
          "сосуда: один \u2013 вместимостью в 8 л, а другой \u2013 ",
          "вместимостью в 5 л. Каким образом налить 6 л ", "краски в сосуд на 8 л? "},
         18,
         {{"5-литровый", 5, 208, 0}, {"8-литровый", 8, 154, 0}, {"12-литровый", 12, 84, 12}},
         threeVessel,
         {{2, "6"}},
         6},
        {"Form6",
         "Button5",
         "Label6",
         "Карлсон и варенье",
         "Карлсон и варенье",
         {"У Карлсона есть ведро варенья, оно вмещает 7 ",
          "литров. У него есть 2 пустых ведерка - 4-литровое и ",
          "3-литровое. Помогите Карлсону отлить 1 литр ",
          "варенья к чаю в меньшее (3-литровое) ведерко, ",
          "оставив 6 литров в большом (7-литровом) ведре. "},
         28,
         {{"3-литровый", 3, 213, 0}, {"4-литровый", 4, 187, 0}, {"7-литровый", 7, 104, 7}},
         threeVessel,
         {{1, "1"}, {3, "6"}},
         4},
        {"Form7",
         "Button6",
         "Label7",
         "Гарри Поттер",
         "Гарри Поттер",
         {"Гарри Поттер сварил волшебное зелье в котле на 6 ",
          "литров. Затем ему понадобилось разделить это зелье ",
          "пополам. Сможет ли он это сделать, если у него есть ",
          "2 пустые склянки - 5-литровая и 1-литровая?"},
         30,
         {{"1-литровый", 1, 267, 0}, {"5-литровый", 5, 148, 0}, {"6-литровый", 6, 119, 6}},
         threeVessel,
         {{2, "3"}, {3, "3"}},
         5},
        {"Form8",
         "Button7",
         "Label8",
         "Шрек и Фиона",
         "Шрек и Фиона",
         {"Шрек решил сделать Фионе подарок на день рождения \u2013 приготовить суп, о котором "
          "она ",
          "мечтала уже давно. Рецепт этого супа он нашел в поваренной книге, но возникла ",
          "небольшая проблема: нужно налить в кастрюлю из родника ровно 5 л воды. Но как это ",
          "сделать, если у Шрека 7-литровое ведро и 3-литровая банка? Помогите своему ",
          "любимому герою исполнить мечту Фионы. "},
         21,
         {{"3-литровый", 3, 235, 0}, {"7-литровый", 7, 152, 0}},
         {"A->B", "A->родник", "B->A", "B->родник", "родник->A", "родник->B"},
         {{2, "5"}},
         8},
        {"Form9",
         "Button8",
         "Label9",
         "Губка Боб*",
         "Губка Боб",
         {"Губке Бобу срочно нужно налить из водопроводного крана 6 л воды. Но он имеет ",
          "лишь два сосуда 5-литровый и 7-литровый. Как ему это сделать? "},
         18,
         {{"5-литровый", 5, 208, 0}, {"7-литровый", 7, 173, 0}},
         {"A->B", "A->раковина", "B->A", "B->раковина", "кран->A", "кран->B"},
         {{2, "6"}},
         10},
    };
    return table;
}

inline const Puzzle& puzzle(int index)
{
    return puzzles()[index];
}

// The row just below a non-empty bar, which stays put whatever the litres.
inline int bottomLine(const Puzzle& puzzle, int vessel)
{
    const Vessel& v = puzzle.vessels[vessel];
    return v.topWhenFull + v.capacity * puzzle.pixelsPerLitre;
}

} // namespace design
