#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine
{
class HttpClient;
class HttpResponse;
class Image;
} // namespace engine

// The cross-promotion pop-up: a localised frame with a close button and the promoted app's
// picture, which opens the app's page when tapped. It asks for the picture at construction and
// is built and shown over the running scene when the picture arrives; banners hide while it is
// up. A picture that cannot be decoded still gives the frame and its close button; a frame or
// close button that cannot be made gives no pop-up at all.
class AdsCrossPromotion final
{
public:
    static constexpr const char* PICTURE_TAG = "AdsCrossPromotionJson";
    static constexpr const char* FRAME_KEY = "IMAGE_ADS_CROSS_PROMOTION_BG";
    static constexpr const char* CLEAR_PICTURE = "Ads/none.png";
    static constexpr std::size_t MAX_PICTURE_BYTES = 4u * 1024u * 1024u;
    static constexpr int MAX_PICTURE_SIDE = 2048;
    static constexpr float ANIMATION_SECONDS = 0.3f;

    // Requests the picture, only over http or https.
    AdsCrossPromotion(const std::string& pictureUrl, const std::string& pageUrl);
    ~AdsCrossPromotion();
    AdsCrossPromotion(const AdsCrossPromotion&) = delete;
    AdsCrossPromotion& operator=(const AdsCrossPromotion&) = delete;

    void onAdsImageHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // Builds the pop-up with the picture (none: without picture and link) and shows it.
    void createAds(const engine::Image* image);
    void show();
    void hide();
    [[nodiscard]] bool isShowing() const
    {
        return _showing;
    }
    [[nodiscard]] engine::Node* getLayer() const
    {
        return _layer.get();
    }
    [[nodiscard]] const std::string& getUrl() const
    {
        return _url;
    }

    void presented();
    void dismissed();
    void blockBtnCallback();
    void closeBtnCallback();
    void adsBtnCallback();

private:
    [[nodiscard]] engine::Node* createFrame();
    void addPicture(engine::Node* frame, const engine::Image& image);

    bool _showing = false;
    engine::RefPtr<engine::Node> _layer;
    std::string _url;
};
