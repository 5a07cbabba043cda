/*
 * Finds a glyph by its key's distance from the space character, so 'A' is entry 33; keys outside
 * the face throw.
 */
#include "hershey_faces.h"

#include <stdexcept>
#include <string>

namespace fontgen {

const Glyph& glyphAt(const std::vector<Glyph>& face, char key) {
    const std::size_t index = static_cast<std::size_t>(key - ' ');
    if (key < ' ' || index >= face.size())
        throw std::runtime_error(std::string("Hershey face has no glyph for '") + key + "'");
    return face[index];
}

}  // namespace fontgen
