// The eight puzzles' numbers and texts, each written once; what follows from them is computed.
#include "content/catalogue.h"

namespace emk {
namespace {

// Every story line but the potion story's last ends in a space; the dashes, guillemets and
// the Latin A and B against the Cyrillic С (U+0421) are part of the texts.

constexpr std::string_view kStoryHoney[] = {
    "Однажды Винни-Пух захотел полакомиться медом и пошел к пчелам в гости. По ",
    "дороге нарвал букет цветов, чтобы подарить труженицам пчелкам. Пчелки очень ",
    "обрадовались, увидев мишку с букетом цветов, и сказали: «У нас есть большая бочка ",
    "с медом. Мы дадим тебе меда, если ты сможешь с помощью двух сосудов ",
    "вместимостью 3 л и 5 л налить себе 4 л!» Винни-Пух долго думал, но все-таки смог ",
    "решить задачку. Как он это сделал? ",
};
// Each story is an array of lines that the puzzle's row takes as its story span; the line breaks
// fall where these arrays split the text, and the spacing between lines rests on the trailing
// spaces.
constexpr std::string_view kStoryHeroes[] = {
    "Бэтмен и Человек-Паук никак не могли определить, кто из них главный супергерой. Что ",
    "только они не делали: отжимались, бегали 100 метровку, подтягивались. Отправились они ",
    "к мудрецу. Мудрец сказал: «Самый главный супергерой – это не тот, кто сильнее, а тот, кто ",
    "сообразительнее! Вот, кто решит первым задачу, тот и будет самым-самым! Слушайте: ",
    "имеются два сосуда вместимостью 8 л и 5 л. Как с помощью этих сосудов налить из ",
    "источника 7 л живой воды?» Помогите вашему любимому герою решить эту задачу. ",
};
// In this story the eight-litre bucket holds the milk, and the goal below asks for 4 litres in the
// 5-litre can, which is vessel B of the capacities {3, 5, 8}.
constexpr std::string_view kStoryMilk[] = {
    "Дядя Федор собрался ехать к родителям в гости и ",
    "попросил у кота Матроскина 4 л простоквашинского ",
    "молока. А у Матроскина только 2 пустых бидона: ",
    "трехлитровый и пятилитровый. И восьмилитровое ",
    "ведро, наполненное молоком. Как Матроскину отлить ",
    "4 литра молока в 5-литровый бидон с помощью ",
    "имеющихся сосудов? ",
};
// Half of the 12 litres of paint is 6, wanted in the 8-litre vessel: capacities {5, 8, 12} make
// that vessel B, as kGoalFence says.
constexpr std::string_view kStoryFence[] = {
    "Тому Сойеру нужно покрасить забор. Он имеет 12 л ",
    "краски и хочет отлить из этого количества половину, ",
    "но у него нет сосуда вместимостью в 6 л. У него 2 ",
    "сосуда: один – вместимостью в 8 л, а другой – ",
    "вместимостью в 5 л. Каким образом налить 6 л ",
    "краски в сосуд на 8 л? ",
};
// The goal here has two cells, 1 litre in the 3-litre pail and 6 in the 7-litre bucket, so the
// whole 7 litres end split between A and C.
constexpr std::string_view kStoryJam[] = {
    "У Карлсона есть ведро варенья, оно вмещает 7 ",
    "литров. У него есть 2 пустых ведерка - 4-литровое и ",
    "3-литровое. Помогите Карлсону отлить 1 литр ",
    "варенья к чаю в меньшее (3-литровое) ведерко, ",
    "оставив 6 литров в большом (7-литровом) ведре. ",
};
// The one story whose last line has no trailing space; halving 6 litres gives the two 3-litre
// cells of kGoalPotion, in the 5-litre flask B and the 6-litre cauldron C.
constexpr std::string_view kStoryPotion[] = {
    "Гарри Поттер сварил волшебное зелье в котле на 6 ",
    "литров. Затем ему понадобилось разделить это зелье ",
    "пополам. Сможет ли он это сделать, если у него есть ",
    "2 пустые склянки - 5-литровая и 1-литровая?",
};
// A 7-litre bucket and a 3-litre jar; the 5 litres the soup needs go to B, the 7-litre bucket.
constexpr std::string_view kStorySoup[] = {
    "Шрек решил сделать Фионе подарок на день рождения – приготовить суп, о котором она ",
    "мечтала уже давно. Рецепт этого супа он нашел в поваренной книге, но возникла ",
    "небольшая проблема: нужно налить в кастрюлю из родника ровно 5 л воды. Но как это ",
    "сделать, если у Шрека 7-литровое ведро и 3-литровая банка? Помогите своему ",
    "любимому герою исполнить мечту Фионы. ",
};
// The 6 litres go to B, the 7-litre vessel, as the story has no third vessel to hold them.
constexpr std::string_view kStorySponge[] = {
    "Губке Бобу срочно нужно налить из водопроводного крана 6 л воды. Но он имеет ",
    "лишь два сосуда 5-литровый и 7-литровый. Как ему это сделать? ",
};

// Litres of A, B and C; the row headers, full bars and initial columns follow from them.
constexpr int kCapacitiesHoney[] = {3, 5};
// Listed smallest first as A then B, whatever order the story names them in: the story's 8 l and 5
// l become A = 5 and B = 8.
constexpr int kCapacitiesHeroes[] = {5, 8};
// Three capacities make a three-vessel puzzle: A = 3, B = 5, C = 8.
constexpr int kCapacitiesMilk[] = {3, 5, 8};
constexpr int kCapacitiesFence[] = {5, 8, 12};
constexpr int kCapacitiesJam[] = {3, 4, 7};
constexpr int kCapacitiesPotion[] = {1, 5, 6};
constexpr int kCapacitiesSoup[] = {3, 7};
constexpr int kCapacitiesSponge[] = {5, 7};

// Each goal cell names a vessel and the litres it must hold; every amount fits its vessel's
// capacity, for example 4 in B, which holds 5.
constexpr GoalCell kGoalHoney[] = {{VesselB, 4}};
constexpr GoalCell kGoalHeroes[] = {{VesselB, 7}};
constexpr GoalCell kGoalMilk[] = {{VesselB, 4}};
constexpr GoalCell kGoalFence[] = {{VesselB, 6}};
constexpr GoalCell kGoalJam[] = {{VesselA, 1}, {VesselC, 6}};
// A and C here are the 1- and 5-litre flasks' neighbours in {1, 5, 6}: B holds 5 and C holds 6,
// each wanting 3.
constexpr GoalCell kGoalPotion[] = {{VesselB, 3}, {VesselC, 3}};
constexpr GoalCell kGoalSoup[] = {{VesselB, 5}};
constexpr GoalCell kGoalSponge[] = {{VesselB, 6}};

// One row per puzzle, at its identity's place.
constexpr Puzzle kPuzzles[] = {
    {.id = PuzzleId::Honey,
     .family = Family::TwoVessel,
     .menuCaption = "Винни-Пух и пчелы",
     .caption = "Винни-Пух и пчелы",
     .story = kStoryHoney,
     .capacities = kCapacitiesHoney,
     .supply = "бочка",
     .drain = "бочка",
     .goal = kGoalHoney},
    {.id = PuzzleId::Heroes,
     .family = Family::TwoVessel,
     .menuCaption = "Бэтмен и Человек-Паук",
     .caption = "Бэтмен и Человек-Паук",
     .story = kStoryHeroes,
     .capacities = kCapacitiesHeroes,
     .supply = "источник",
     .drain = "источник",
     .goal = kGoalHeroes},
    {.id = PuzzleId::Milk,
     .family = Family::ThreeVessel,
     .menuCaption = "Простоквашино*",
     .caption = "Молоко из простоквашино",
     .story = kStoryMilk,
     .capacities = kCapacitiesMilk,
     .goal = kGoalMilk},
    {.id = PuzzleId::Fence,
     .family = Family::ThreeVessel,
     .menuCaption = "Том Сойер*",
     .caption = "Том Сойер",
     .story = kStoryFence,
     .capacities = kCapacitiesFence,
     .goal = kGoalFence},
    {.id = PuzzleId::Jam,
     .family = Family::ThreeVessel,
     .menuCaption = "Карлсон и варенье",
     .caption = "Карлсон и варенье",
     .story = kStoryJam,
     .capacities = kCapacitiesJam,
     .goal = kGoalJam},
    {.id = PuzzleId::Potion,
     .family = Family::ThreeVessel,
     .menuCaption = "Гарри Поттер",
     .caption = "Гарри Поттер",
     .story = kStoryPotion,
     .capacities = kCapacitiesPotion,
     .goal = kGoalPotion},
    {.id = PuzzleId::Soup,
     .family = Family::TwoVessel,
     .menuCaption = "Шрек и Фиона",
     .caption = "Шрек и Фиона",
     .story = kStorySoup,
     .capacities = kCapacitiesSoup,
     .supply = "родник",
     .drain = "родник",
     .goal = kGoalSoup},
    {.id = PuzzleId::Sponge,
     .family = Family::TwoVessel,
     .menuCaption = "Губка Боб*",
     .caption = "Губка Боб",
     .story = kStorySponge,
     .capacities = kCapacitiesSponge,
     .supply = "кран",
     .drain = "раковина",
     .goal = kGoalSponge},
};
// The build fails unless rowsByIdentity accepts the table, which puzzle() and the header's
// catalogue()[placeOf(id)] rely on.
static_assert(rowsByIdentity(kPuzzles));

} // namespace

// The span covers the whole static table, so it stays valid for the program's lifetime.
std::span<const Puzzle> catalogue()
{
    return kPuzzles;
}

const Puzzle& puzzle(PuzzleId id)
{
    // Indexes straight by the place of the identity, with no bounds check here; the static_assert
    // above keeps each row at its place.
    return kPuzzles[static_cast<std::size_t>(placeOf(id))];
}

} // namespace emk
