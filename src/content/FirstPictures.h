#pragma once
// The pictures a start-up scene's first frame draws, painted ahead on the
// app's worker thread while the window opens and the modules start, so the
// first frame finds them made. A picture the worker has not reached when it
// is asked for is painted where it is asked, as any other; one it is
// painting is waited for. Every picture comes out as painting it in place
// would make it: the painters read nothing but their own arguments and the
// team book.
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "content/ArtCatalog.h"
#include "platform/render/MeshData.h"

namespace content {

// The ids, first drawn first; empty for a scene with no list. Only fixed
// art: a kit picture is painted anew for each match, so a picture painted
// ahead for it could be the wrong one.
std::vector<std::string> FirstPictureIds(const std::string& scene, const MatchSides& sides);

namespace Prepaint {
// Queues the ids (on the calling thread) and returns the work (for the
// worker) that looks their painters up in `catalogue` and paints them in
// order, or nothing when there are no ids. The work stops between pictures
// once its token asks it to.
using Catalogue = std::function<std::vector<TextureAsset>()>;
std::function<void(std::stop_token)> Queue(const std::vector<std::string>& ids, Catalogue catalogue);
// The painted picture of a queued id, waiting while the worker paints it.
// Nothing when the id was not queued, the worker has not reached it (it
// then leaves it to the caller), its painter threw or gave no pixels, or
// it was taken already: the caller paints it, and reports what goes wrong.
std::optional<platform::Image> Take(const std::string& id);
// Drops what was queued and not taken. Only once the worker is done.
void Forget();
}  // namespace Prepaint

}  // namespace content
