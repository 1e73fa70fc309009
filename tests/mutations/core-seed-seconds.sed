# file: core/Game.cpp
# fault: the draw seeded by the second, so games started together draw one word
s/std::chrono::high_resolution_clock::now().time_since_epoch().count()/std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()/
