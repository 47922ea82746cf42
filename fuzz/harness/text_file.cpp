// Text files of the text database ("<id> <text>" lines), line by line as the database reads them.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/gui/TextDatabase.h"

FUZZ_TARGET(text_file) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    std::string_view text = fuzz::AsText(data, size);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        int id = 0;
        std::string entry;
        if (game::TextDatabase::ProcessLine(line, id, entry))
            (void)game::TextDatabase::RemoveSpacesAroundNewLine(entry);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return 0;
}
