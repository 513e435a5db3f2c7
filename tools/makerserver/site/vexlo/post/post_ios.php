{
  "USERID": 123,
  "HOUSEAD": {
    "URL_SCHEME": "zgskygarden",
    "LINK_URL": "{{host}}/apps/sky-garden/",
    "IMG_URL": "http://{{host}}/images/house_sky.png",
    "FREQUENCY": 60
  },
  "ICONAD": {
    "IMG1_URL": "http://{{host}}/images/icon_rush.png",
    "URL_SCHEME1": "zgrush",
    "LINK1_URL": "{{host}}/apps/rush/",
    "IMG2_URL": "http://{{host}}/images/icon_fish.png",
    "URL_SCHEME2": "zgfish",
    "LINK2_URL": "{{host}}/apps/fish/",
    "IMG3_URL": "http://{{host}}/images/icon_farm",
    "URL_SCHEME3": "zgfarm",
    "LINK3_URL": "{{host}}/apps/farm/"
  },
  "DIALOGAD": {
    "URL_SCHEME": "zgskygarden",
    "TEXT": "Grow a garden on the clouds! Sky Garden is free.",
    "LINK_URL": "{{host}}/apps/sky-garden/",
    "FREQUENCY": "30"
  },
  "AD": {
    "ADMEDIATION": { "KEY": "ca-app-pub-0000000000000000/1111111111", "RATIO": 30 },
    "ADMOB": { "PUBLISHERID": "ca-app-pub-0000000000000000/2222222222", "RATIO": "70" }
  }
}
