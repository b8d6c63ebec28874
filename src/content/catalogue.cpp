// The eight puzzles' numbers and texts, each written once; what follows from them is computed.
#include "content/catalogue.h"

#include <cassert>

namespace emk {
namespace {

// Every story line but the last of window 7 ends in a space; the dashes, guillemets and
// the Latin A and B against the Cyrillic С (U+0421) are part of the texts.

constexpr std::string_view kStory2[] = {
    "Однажды Винни-Пух захотел полакомиться медом и пошел к пчелам в гости. По ",
    "дороге нарвал букет цветов, чтобы подарить труженицам пчелкам. Пчелки очень ",
    "обрадовались, увидев мишку с букетом цветов, и сказали: «У нас есть большая бочка ",
    "с медом. Мы дадим тебе меда, если ты сможешь с помощью двух сосудов ",
    "вместимостью 3 л и 5 л налить себе 4 л!» Винни-Пух долго думал, но все-таки смог ",
    "решить задачку. Как он это сделал? ",
};
constexpr std::string_view kStory3[] = {
    "Бэтмен и Человек-Паук никак не могли определить, кто из них главный супергерой. Что ",
    "только они не делали: отжимались, бегали 100 метровку, подтягивались. Отправились они ",
    "к мудрецу. Мудрец сказал: «Самый главный супергерой – это не тот, кто сильнее, а тот, кто ",
    "сообразительнее! Вот, кто решит первым задачу, тот и будет самым-самым! Слушайте: ",
    "имеются два сосуда вместимостью 8 л и 5 л. Как с помощью этих сосудов налить из ",
    "источника 7 л живой воды?» Помогите вашему любимому герою решить эту задачу. ",
};
constexpr std::string_view kStory4[] = {
    "Дядя Федор собрался ехать к родителям в гости и ",
    "попросил у кота Матроскина 4 л простоквашинского ",
    "молока. А у Матроскина только 2 пустых бидона: ",
    "трехлитровый и пятилитровый. И восьмилитровое ",
    "ведро, наполненное молоком. Как Матроскину отлить ",
    "4 литра молока в 5-литровый бидон с помощью ",
    "имеющихся сосудов? ",
};
constexpr std::string_view kStory5[] = {
    "Тому Сойеру нужно покрасить забор. Он имеет 12 л ",
    "краски и хочет отлить из этого количества половину, ",
    "но у него нет сосуда вместимостью в 6 л. У него 2 ",
    "сосуда: один – вместимостью в 8 л, а другой – ",
    "вместимостью в 5 л. Каким образом налить 6 л ",
    "краски в сосуд на 8 л? ",
};
constexpr std::string_view kStory6[] = {
    "У Карлсона есть ведро варенья, оно вмещает 7 ",
    "литров. У него есть 2 пустых ведерка - 4-литровое и ",
    "3-литровое. Помогите Карлсону отлить 1 литр ",
    "варенья к чаю в меньшее (3-литровое) ведерко, ",
    "оставив 6 литров в большом (7-литровом) ведре. ",
};
constexpr std::string_view kStory7[] = {
    "Гарри Поттер сварил волшебное зелье в котле на 6 ",
    "литров. Затем ему понадобилось разделить это зелье ",
    "пополам. Сможет ли он это сделать, если у него есть ",
    "2 пустые склянки - 5-литровая и 1-литровая?",
};
constexpr std::string_view kStory8[] = {
    "Шрек решил сделать Фионе подарок на день рождения – приготовить суп, о котором она ",
    "мечтала уже давно. Рецепт этого супа он нашел в поваренной книге, но возникла ",
    "небольшая проблема: нужно налить в кастрюлю из родника ровно 5 л воды. Но как это ",
    "сделать, если у Шрека 7-литровое ведро и 3-литровая банка? Помогите своему ",
    "любимому герою исполнить мечту Фионы. ",
};
constexpr std::string_view kStory9[] = {
    "Губке Бобу срочно нужно налить из водопроводного крана 6 л воды. Но он имеет ",
    "лишь два сосуда 5-литровый и 7-литровый. Как ему это сделать? ",
};

// Row header, capacity in litres, top of the full bar.
constexpr VesselData kVessels2[] = {{"3-литровый", 3, 208}, {"5-литровый", 5, 150}};
constexpr VesselData kVessels3[] = {{"5-литровый", 5, 208}, {"8-литровый", 8, 154}};
constexpr VesselData kVessels4[] = {
    {"3-литровый", 3, 222}, {"5-литровый", 5, 174}, {"8-литровый", 8, 99}};
constexpr VesselData kVessels5[] = {
    {"5-литровый", 5, 208}, {"8-литровый", 8, 154}, {"12-литровый", 12, 84}};
constexpr VesselData kVessels6[] = {
    {"3-литровый", 3, 213}, {"4-литровый", 4, 187}, {"7-литровый", 7, 104}};
constexpr VesselData kVessels7[] = {
    {"1-литровый", 1, 267}, {"5-литровый", 5, 148}, {"6-литровый", 6, 119}};
constexpr VesselData kVessels8[] = {{"3-литровый", 3, 235}, {"7-литровый", 7, 152}};
constexpr VesselData kVessels9[] = {{"5-литровый", 5, 208}, {"7-литровый", 7, 173}};

// Three-vessel buttons: every ordered pair of vessels, C written with the Cyrillic С.
constexpr std::array<std::string_view, kPourButtons> kThreeVesselCaptions = {
    "A->B", "A->С", "B->A", "B->С", "С->A", "С->B"};

constexpr GoalCell kGoal2[] = {{2, "4"}};
constexpr GoalCell kGoal3[] = {{2, "7"}};
constexpr GoalCell kGoal4[] = {{2, "4"}};
constexpr GoalCell kGoal5[] = {{2, "6"}};
constexpr GoalCell kGoal6[] = {{1, "1"}, {3, "6"}};
constexpr GoalCell kGoal7[] = {{2, "3"}, {3, "3"}};
constexpr GoalCell kGoal8[] = {{2, "5"}};
constexpr GoalCell kGoal9[] = {{2, "6"}};

// Two-vessel buttons: 1 A->B, 2 empty A, 3 B->A, 4 empty B, 5 fill A, 6 fill B.
// Three-vessel buttons: 1 A->B, 2 A->С, 3 B->A, 4 B->С, 5 С->A, 6 С->B.
constexpr int kShortest2[] = {6, 3, 2, 3, 6, 3};
constexpr int kShortest3[] = {5, 1, 5, 1, 4, 1, 5, 1};
constexpr int kShortest4[] = {6, 3, 2, 3, 6, 3};
constexpr int kShortest5[] = {6, 3, 2, 3, 6, 3};
constexpr int kShortest6[] = {6, 3, 2, 3};
constexpr int kShortest7[] = {6, 3, 2, 3, 2};
constexpr int kShortest8[] = {6, 3, 2, 3, 2, 3, 6, 3};
constexpr int kShortest9[] = {6, 3, 2, 3, 6, 3, 2, 3, 6, 3};

constexpr Puzzle kPuzzles[] = {
    {.window = 2,
     .family = Family::TwoVessel,
     .menuCaption = "Винни-Пух и пчелы",
     .caption = "Винни-Пух и пчелы",
     .story = kStory2,
     .pixelsPerLitre = 30,
     .vessels = kVessels2,
     .pourCaptions = {"A->B", "A->бочка", "B->A", "B->бочка", "бочка->A", "бочка->B"},
     .goal = kGoal2,
     .shortestSolution = kShortest2},
    {.window = 3,
     .family = Family::TwoVessel,
     .menuCaption = "Бэтмен и Человек-Паук",
     .caption = "Бэтмен и Человек-Паук",
     .story = kStory3,
     .pixelsPerLitre = 18,
     .vessels = kVessels3,
     .pourCaptions = {"A->B", "A->источник", "B->A", "B->источник", "источник->A", "источник->B"},
     .goal = kGoal3,
     .shortestSolution = kShortest3},
    {.window = 4,
     .family = Family::ThreeVessel,
     .menuCaption = "Простоквашино*",
     .caption = "Молоко из простоквашино",
     .story = kStory4,
     .pixelsPerLitre = 25,
     .vessels = kVessels4,
     .pourCaptions = kThreeVesselCaptions,
     .goal = kGoal4,
     .shortestSolution = kShortest4},
    {.window = 5,
     .family = Family::ThreeVessel,
     .menuCaption = "Том Сойер*",
     .caption = "Том Сойер",
     .story = kStory5,
     .pixelsPerLitre = 18,
     .vessels = kVessels5,
     .pourCaptions = kThreeVesselCaptions,
     .goal = kGoal5,
     .shortestSolution = kShortest5},
    {.window = 6,
     .family = Family::ThreeVessel,
     .menuCaption = "Карлсон и варенье",
     .caption = "Карлсон и варенье",
     .story = kStory6,
     .pixelsPerLitre = 28,
     .vessels = kVessels6,
     .pourCaptions = kThreeVesselCaptions,
     .goal = kGoal6,
     .shortestSolution = kShortest6},
    {.window = 7,
     .family = Family::ThreeVessel,
     .menuCaption = "Гарри Поттер",
     .caption = "Гарри Поттер",
     .story = kStory7,
     .pixelsPerLitre = 30,
     .vessels = kVessels7,
     .pourCaptions = kThreeVesselCaptions,
     .goal = kGoal7,
     .shortestSolution = kShortest7},
    {.window = 8,
     .family = Family::TwoVessel,
     .menuCaption = "Шрек и Фиона",
     .caption = "Шрек и Фиона",
     .story = kStory8,
     .pixelsPerLitre = 21,
     .vessels = kVessels8,
     .pourCaptions = {"A->B", "A->родник", "B->A", "B->родник", "родник->A", "родник->B"},
     .goal = kGoal8,
     .shortestSolution = kShortest8},
    {.window = 9,
     .family = Family::TwoVessel,
     .menuCaption = "Губка Боб*",
     .caption = "Губка Боб",
     .story = kStory9,
     .pixelsPerLitre = 18,
     .vessels = kVessels9,
     .pourCaptions = {"A->B", "A->раковина", "B->A", "B->раковина", "кран->A", "кран->B"},
     .goal = kGoal9,
     .shortestSolution = kShortest9},
};

} // namespace

std::span<const Puzzle> catalogue()
{
    return kPuzzles;
}

const Puzzle& puzzleForWindow(int window)
{
    assert(window >= 2 && window <= 9);
    return kPuzzles[window - 2];
}

} // namespace emk
