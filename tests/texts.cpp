/*
 * Holds the expected screen of every menu program and the programs its options start, as one table
 * keyed by program name. The tests use it in several ways: they compare the screens byte for byte,
 * type each option to see what it starts, work out the number that leaves a topic, and take all
 * started programs together as the list of files to install. A change to a menu therefore has to
 * be made here as well, or several tests fail at once.
 */
#include "texts.h"

// The order of starts is the numbering on the screen: the third entry of simcap, simcap_rate,
// belongs to option 3. A topic ends its list with menu, so its option for leaving equals the
// length of the list, 5 for simcap and 6 for amortsys. The main menu has 11 entries for 12
// options, because its last one starts nothing. Blanks at line ends and the number of empty lines
// count in the comparison, so keep them even where the screens differ. Loops over the map run in
// alphabetical order, not in this one.
const std::map<std::string, Menu> menus = {
    {"menu",
     {"************************Matematica Financeira************************\n\n\n"
      "1. Capitalizacao Simples\n"
      "2. Capitalizacao Composta\n"
      "3. Capitalizacao com Prazo Fracionario\n"
      "4. Capitalizacao Continua\n"
      "5. Descontos\n"
      "6. Rendas Imediatas\n"
      "7. Rendas Antecipadas\n"
      "8. Engenharia Economica\n"
      "9. Conversao de Juros Simples\n"
      "10.Conversao de Juros Compostos\n"
      "11.Amortizacoes\n"
      "12.Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 12: ",
      {"simcap", "compcap", "splitcap", "contcap", "discnt", "immann", "dueann", "engecon",
       "simconv", "compconv", "amortsys"}}},
    {"simcap",
     {"************************Capitalizacao Simples************************\n\n\n"
      "1. Valor Futuro\n"
      "2. Valor Presente\n"
      "3. Taxa de Juros\n"
      "4. Tempo\n"
      "5. Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 5: ",
      {"simcap_fv", "simcap_pv", "simcap_rate", "simcap_term", "menu"}}},
    {"compcap",
     {"************************Capitalizacao Composta************************\n\n\n"
      "1. Valor Futuro\n"
      "2. Valor Presente\n"
      "3. Taxa de Juros\n"
      "4. Tempo\n"
      "5. Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 5: ",
      {"compcap_fv", "compcap_pv", "compcap_rate", "compcap_term", "menu"}}},
    {"splitcap",
     {"************************Capitalizacao com Prazo Fracionario************************\n\n\n"
      "1. Valor Presente\n"
      "2. Taxa de Juros\n"
      "3. Tempo\n"
      "4. Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 4: ",
      {"splitcap_pv", "splitcap_rate", "splitcap_term", "menu"}}},
    {"contcap",
     {"************************Capitalizacao Continua************************\n\n\n"
      "1. Valor Futuro\n"
      "2. Valor Presente\n"
      "3. Taxa de Juros\n"
      "4. Tempo\n"
      "5. Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 5: ",
      {"contcap_fv", "contcap_pv", "contcap_rate", "contcap_term", "menu"}}},
    {"discnt",
     {"************************DESCONTOS************************\n\n\n"
      "1. Desconto Comercial Simples \n"
      "2. Desconto Racional Simples  \n"
      "3. Desconto Comercial Composto\n"
      "4. Desconto Racional Composto \n"
      "5. Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 5: ",
      {"discnt_simbank", "discnt_simtrue", "discnt_compbank", "discnt_comptrue", "menu"}}},
    {"immann",
     {"************************Rendas Imediatas************************\n\n\n"
      "1. PV de uma Renda Imediata \n"
      "2. PV de uma Renda Imediata com Carencia \n"
      "3. PMT(PV) de uma Renda Imediata \n"
      "4. PMT(PV) de uma Renda Imediata com Carencia \n"
      "5. Numero de Pagamentos(PV) de uma Renda Imediata \n"
      "6. FV de uma Renda Imediata \n"
      "7. FV de uma Renda Imediata com Carencia \n"
      "8. PMT(FV)de uma Renda Imediata \n"
      "9. PMT(FV)de uma Renda Imediata com Carencia \n"
      "10.Numero de Pagamentos(FV) de uma Renda Imediata \n"
      "11.Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 11: ",
      {"immann_pv", "immann_pv_grace", "immann_pmt_pv", "immann_pmt_pv_grace", "immann_count_pv",
       "immann_fv", "immann_fv_grace", "immann_pmt_fv", "immann_pmt_fv_grace", "immann_count_fv",
       "menu"}}},
    {"dueann",
     {"************************Rendas Antecipadas************************\n\n\n"
      "1. PV de uma Renda Antecipada \n"
      "2. PV de uma Renda Antecipada com Carencia \n"
      "3. PMT(PV) de uma Renda Antecipada \n"
      "4. PMT(PV) de uma Renda Antecipada com Carencia \n"
      "5. Numero de Pagamentos(PV) de uma Renda Antecipada \n"
      "6. FV de uma Renda Antecipada \n"
      "7. FV de uma Renda Antecipada com Carencia \n"
      "8. PMT(FV)de uma Renda Antecipada \n"
      "9. PMT(FV)de uma Renda Antecipada com Carencia \n"
      "10.Numero de Pagamentos(FV) de uma Renda Antecipada \n"
      "11.Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 11: ",
      {"dueann_pv", "dueann_pv_grace", "dueann_pmt_pv", "dueann_pmt_pv_grace", "dueann_count_pv",
       "dueann_fv", "dueann_fv_grace", "dueann_pmt_fv", "dueann_pmt_fv_grace", "dueann_count_fv",
       "menu"}}},
    {"engecon",
     {"************************Engenharia Economica************************\n\n\n"
      "1. Taxas Efetivas num Sistema de Juros Antecipados (na Cap.Simples) \n"
      "2. Taxas Efetivas num Sistema de Juros Antecipados (na Cap. Composta) \n"
      "3. Metodo do Valor Presente Liquido  (NPV)\n"
      "4. Metodo do Valor Periodico Uniforme(VPU)\n"
      "5. Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 5: ",
      {"engecon_simrate", "engecon_comprate", "engecon_npv", "engecon_uniform", "menu"}}},
    {"simconv",
     {"************************Juros Simples************************\n\n\n"
      "1. Conversao de Juros Simples Anual para Mensal \n"
      "2. Conversao de Juros Simples Mensal para Anual \n"
      "3. Conversao de Juros Simples Mensal para Diario\n"
      "4. Conversao de Juros Simples Diario para Mensal\n"
      "5. Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 5: ",
      {"simconv_year_month", "simconv_month_year", "simconv_month_day", "simconv_day_month",
       "menu"}}},
    {"compconv",
     {"************************Juros Compostos************************\n\n\n"
      "1. Conversao de Juros Compostos Anual para Mensal \n"
      "2. Conversao de Juros Compostos Mensal para Anual \n"
      "3. Conversao de Juros Compostos Mensal para Diario\n"
      "4. Conversao de Juros Compostos Diario para Mensal\n"
      "5. Sair\n\n\n"
      "\n\n Escolha uma opcao entre 1 e 5: ",
      {"compconv_year_month", "compconv_month_year", "compconv_month_day", "compconv_day_month",
       "menu"}}},
    {"amortsys",
     {"************************Amortizacoes************************\n\n\n"
      "1. Sistema Frances de Amortizacao    (PRICE) \n"
      "2. Sistema de Amortizacao Constante  (SAC)   \n"
      "3. Sistema de Amortizacao Misto      (SAM)   \n"
      "4. Sistema de Amortizacao Alemao             \n"
      "5. Sistema de Amortizacao Americano          \n"
      "6. Sair\n"
      "\n\n Escolha uma opcao entre 1 e 6: ",
      {"amortsys_price", "amortsys_sac", "amortsys_sam", "amortsys_german", "amortsys_american",
       "menu"}}},
};
