// Puts draw lists on a window. Atlas pages are read when they are first drawn, or in the background if they
// were announced, and let go again once they have not been drawn for a while.
#pragma once

#include <future>
#include <map>
#include <vector>

#include "platform/render/pages.h"
#include "platform/render/sdl_pointer.h"

namespace gravelark {

class Presenter {
public:
    // The window must outlive it. Check `Ready`.
    explicit Presenter(SDL_Window* window);

    bool Ready() const { return m_renderer != nullptr; }
    // In pixels, which on a dense display are more than the window's points.
    Vector2 ScreenSize() const;

    // Draws into the back buffer. It needs the engine that filled the list, for its text and textures.
    void Draw(const DrawList& list, const Color& background);
    void Show();
    // What `Draw` has left in the back buffer.
    Bitmap ReadBack();

    // Forgets every page, for when the graphics device has lost them.
    void ReleaseAll() { m_pages.clear(); }
    int ResidentPages() const { return static_cast<int>(m_pages.size()); }

private:
    struct Resident {
        SdlPointer<SDL_Texture> texture;
        std::future<Bitmap> reading;
        glm::ivec2 size{};   // of the texture
        float vScale = 1;    // the page's height over the texture's
        long lastDrawn = 0;  // lies ahead for a page that is expected
    };

    void ConvertVertices(const DrawList& list, const DrawList::Batch& batch, float vScale);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
    const Resident& MakeResident(PageId page);
    void TakeOverIdleTexture(Resident& resident, const Bitmap& bitmap);
    void MakeTexture(Resident& resident, glm::ivec2 size);
    // For a page that changes, and may grow.
    void FollowBitmap(Resident& resident, Bitmap& bitmap);
    void Upload(Resident& resident, Bitmap& bitmap);
    void FinishReading(Resident& resident, PageId page);
    void ReadExpectedPages();
    void ReleaseIdlePages();

    SdlPointer<SDL_Renderer> m_renderer;
    bool m_premultiplied = false;
    std::map<PageId, Resident> m_pages;
    std::vector<Vertex> m_vertices;
    std::vector<Color32> m_strip;
    long m_frame = 0;
};

}  // namespace gravelark
