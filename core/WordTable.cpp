#include "WordTable.h"

#include <stdexcept>

namespace Core {

namespace {

// Level 1: seven letters, level 2: eight, level 3: nine. Е and Ё are different letters here;
// the words are written with е where ordinary print has it for ё, and kept so on purpose:
// самолет, ребенок, пеленка (level 1), приемник, прическа, каскадер, режиссер (level 2) and
// селезенка (level 3). Only комбайнёр is written with ё, so only the Ё key completes it.
// Пьедестал stands twice at level 3, also on purpose.
const char32_t* const Words[TWordTable::LevelCount][TWordTable::WordsPerLevel] = {
    {U"дымоход", U"пешеход", U"рубашка", U"заговор", U"вывеска", U"новость", U"бассейн", U"табурет",
     U"паровоз", U"стадион", U"министр", U"студент", U"самолет", U"учебник", U"бутылка", U"леопард",
     U"стройка", U"адвокат", U"танкист", U"ребенок", U"саботаж", U"пеленка", U"юморист", U"радиола",
     U"коридор", U"переход", U"колонки", U"тетрадь", U"система", U"розетка", U"тарелка", U"плинтус",
     U"клавиша", U"перевод", U"мозаика", U"функция"},
    {U"квартира", U"изменник", U"портянки", U"приемник", U"грузовик", U"радиатор",
     U"техникум", U"водитель", U"прическа", U"заглушка", U"черепаха", U"каскадер",
     U"режиссер", U"прокурор", U"спортзал", U"телескоп", U"комбинат", U"тумбочка",
     U"лампочка", U"карандаш", U"дисковод", U"портмоне", U"оператор", U"описание",
     U"живопись", U"скипидар", U"значение", U"канифоль", U"свойство", U"шимпанзе",
     U"обезьяна", U"сетчатка", U"носитель", U"итерация", U"серенада", U"директор"},
    {U"революция", U"гостиница", U"пьедестал", U"окружение", U"будильник", U"телевизор",
     U"пропеллер", U"президент", U"авторучка", U"навигация", U"кинофильм", U"велосипед",
     U"кинотеатр", U"светодиод", U"компьютер", U"умножение", U"вычитание", U"экзекуция",
     U"террорист", U"антивирус", U"прапорщик", U"лейтенант", U"полковник", U"федерация",
     U"программа", U"краситель", U"журналист", U"генератор", U"селезенка", U"пьедестал",
     U"комбайнёр", U"скульптор", U"проводник", U"каталонец", U"несчастье", U"городовой"},
};

} // namespace

void TWordTable::Fill() {
    for (int level = 0; level < LevelCount; ++level)
        for (int i = 0; i < WordsPerLevel; ++i)
            FEntries[level][i] = Words[level][i];
}

const TWord& TWordTable::Entry(int level, int position) const {
    if (level < 1 || level > LevelCount || position < 1 || position > WordsPerLevel)
        throw std::out_of_range("word table index");
    return FEntries[level - 1][position - 1];
}

} // namespace Core
