/*
 * Names the kind of a Value by the index of its variant alternative, so the case numbers must
 * follow the order of types in Value::Storage.
 */
#include "engine/core/Value.h"

namespace engine {

const char* Value::kindName() const {
    switch (data_.index()) {
        case 0:
            return "null";
        case 1:
            return "bool";
        case 2:
            return "int";
        case 3:
            return "float";
        case 4:
            return "text";
        case 5:
            return "vector";
        case 6:
            return "rotation";
        case 7:
            return "colour";
        case 8:
            return "object";
        case 9:
            return "list";
        case 10:
            return "callback";
    }
    return "unknown";
}

}  // namespace engine
