#pragma once
// The texts of the data files under content/data, compiled into the game by
// a build step (content/data/EmbedData.cmake).

#include <string_view>

namespace content {

// The text of the data file `name` ("police_cars.json"); throws
// std::out_of_range naming it when there is no such file.
std::string_view EmbeddedDataText(std::string_view name);

}  // namespace content
